# The browser's program as a folder of static files, build/<preset>/site:
# the page (index.html, trigon.css), the program's script (trigon.js) and its
# module (trigon.wasm), the app's manifest (trigon.webmanifest) and icons
# (icon-<size>.png), and the service worker that keeps them all for use with
# no network (service-worker.js). Any web server serves it as it is.
set(TRIGON_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(trigon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TRIGON_WEB_SITE})
get_property(site_files GLOBAL PROPERTY TRIGON_WEB_SITE_FILES)  # platform/web's
foreach(file IN LISTS site_files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${TRIGON_WEB_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${TRIGON_WEB_SITE}/${name}
    DEPENDS ${file} VERBATIM)
  list(APPEND site_outputs ${TRIGON_WEB_SITE}/${name})
endforeach()
add_custom_target(trigon_web_site ALL DEPENDS ${site_outputs})
add_dependencies(trigon trigon_web_site)

# The program's icon as PNGs, written by a small program of this build's own,
# run under Node.js: 32 for the page, 192 and 512 for the installed app.
add_executable(trigon_icon_png ${PROJECT_SOURCE_DIR}/app/IconPng.cpp ${PROJECT_SOURCE_DIR}/app/Icon.cpp)
target_include_directories(trigon_icon_png PRIVATE ${PROJECT_SOURCE_DIR})
target_link_options(trigon_icon_png PRIVATE -sNODERAWFS=1)
foreach(size 32 192 512)
  add_custom_command(OUTPUT ${TRIGON_WEB_SITE}/icon-${size}.png
    COMMAND trigon_icon_png ${TRIGON_WEB_SITE}/icon-${size}.png ${size}
    DEPENDS trigon_icon_png VERBATIM)
  list(APPEND site_outputs ${TRIGON_WEB_SITE}/icon-${size}.png)
endforeach()

# The service worker, last: it names every other file and hashes their bytes.
set(worker ${TRIGON_WEB_SITE}/service-worker.js)
set(worker_source ${PROJECT_SOURCE_DIR}/platform/web/ServiceWorker.js)
set(site_names trigon.js trigon.wasm)
foreach(output IN LISTS site_outputs)
  get_filename_component(name ${output} NAME)
  list(APPEND site_names ${name})
endforeach()
list(SORT site_names)
add_custom_command(OUTPUT ${worker}
  COMMAND ${CMAKE_COMMAND} -DSITE=${TRIGON_WEB_SITE} "-DFILES=${site_names}"
    -DSOURCE=${worker_source} -DOUTPUT=${worker} -P ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  DEPENDS trigon ${site_outputs} ${worker_source} ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  VERBATIM)
add_custom_target(trigon_web_worker ALL DEPENDS ${worker} ${site_outputs})
