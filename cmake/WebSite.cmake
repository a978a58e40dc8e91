# The browser's program as a folder of static files, build/<preset>/site:
# the page (index.html, trigon.css), the program's script (trigon.js) and its
# module (trigon.wasm). Any web server serves it as it is.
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
