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

# The page and its first script (trigon-start.js), with the hashes of the
# program's script and module that they ask the browser to check.
get_property(page_sources GLOBAL PROPERTY TRIGON_WEB_PAGE_SOURCES)  # Start.js, index.html
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
add_custom_command(OUTPUT ${TRIGON_WEB_SITE}/index.html ${TRIGON_WEB_SITE}/trigon-start.js
  COMMAND ${node} ${PROJECT_SOURCE_DIR}/cmake/WebPage.mjs ${TRIGON_ESBUILD} ${TRIGON_WEB_SITE} ${page_sources}
  DEPENDS trigon ${page_sources} ${PROJECT_SOURCE_DIR}/cmake/WebPage.mjs VERBATIM)
list(APPEND site_outputs ${TRIGON_WEB_SITE}/index.html ${TRIGON_WEB_SITE}/trigon-start.js)

# The worker that retires a copy from a server, beside the site's own but not
# one of the files that it keeps.
set(retire ${TRIGON_WEB_SITE}/retire-service-worker.js)
add_custom_command(OUTPUT ${retire}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/platform/web/RetireWorker.js ${retire}
  DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/RetireWorker.js VERBATIM)
add_custom_target(trigon_web_retire ALL DEPENDS ${retire})

# The program's icon as PNGs, written by the build machine's icon tool: 32
# for the page, 192 and 512 for the installed app.
foreach(size 32 192 512)
  add_custom_command(OUTPUT ${TRIGON_WEB_SITE}/icon-${size}.png
    COMMAND ${TRIGON_ICON_TOOL} png ${TRIGON_WEB_SITE}/icon-${size}.png ${size}
    DEPENDS ${TRIGON_ICON_TOOL} VERBATIM)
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
  COMMAND ${CMAKE_COMMAND} -DSITE=${TRIGON_WEB_SITE} "-DFILES=${site_names}" -DESBUILD=${TRIGON_ESBUILD}
    -DSOURCE=${worker_source} -DOUTPUT=${worker} -P ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  DEPENDS trigon ${site_outputs} ${worker_source} ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  VERBATIM)
add_custom_target(trigon_web_worker ALL DEPENDS ${worker} ${site_outputs})

# The whole site as one archive, build/<preset>/trigon-web-<version>.tar.gz,
# for a web server to unpack as the one folder trigon-web-<version>: the same
# bytes from every build of one commit, as the .deb is. The script goes in the
# build tree, written again only when it changes.
set(TRIGON_WEB_ARCHIVE_TOP trigon-web-${PROJECT_VERSION})
set(archive ${CMAKE_BINARY_DIR}/${TRIGON_WEB_ARCHIVE_TOP}.tar.gz)
set(archive_script ${CMAKE_BINARY_DIR}/web-archive.sh)
file(CONFIGURE OUTPUT ${archive_script} @ONLY CONTENT [=[
#!/usr/bin/env bash
# Writes the site as a tar.gz whose bytes depend on the site's alone:
#   web-archive.sh <site> <source tree> <top folder> <archive>
# The names sorted, under the one top folder; every member owned by 0:0,
# stamped with SOURCE_DATE_EPOCH or, left unset, the last commit's time (or,
# outside a clone, the changelog's top entry), as make-deb stamps the .deb;
# folders 0755 and files 0644, whatever the umask and the linker made them;
# no name or time in the gzip header. The folder's files are read as they are
# now, so a new one is packed without being named here. Written to a
# temporary file and renamed, so that a failed build leaves no archive.
set -euo pipefail
export LC_ALL=C
site=$1 source=$2 top=$3 archive=$4
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Timestamp)
fi
# A copy of the site, for its modes to be set without touching the site.
stage=$archive.stage
rm -rf "$stage" "$archive"
trap 'rm -rf "$stage" "$archive.new"' EXIT
cp -R "$site/." "$stage"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
# ./ becomes the top folder; the S leaves a symbolic link's target alone.
tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  --format=gnu --transform="s,^\.,$top,S" -C "$stage" -cf - . |
  gzip -n -9 >"$archive.new"
mv "$archive.new" "$archive"
]=])
add_custom_command(OUTPUT ${archive}
  COMMAND bash ${archive_script} ${TRIGON_WEB_SITE} ${PROJECT_SOURCE_DIR} ${TRIGON_WEB_ARCHIVE_TOP} ${archive}
  DEPENDS trigon ${worker} ${site_outputs} ${retire} ${archive_script}
  COMMENT "Making ${TRIGON_WEB_ARCHIVE_TOP}.tar.gz"
  VERBATIM)
add_custom_target(trigon_web_archive ALL DEPENDS ${archive})
add_dependencies(trigon_web_archive trigon_web_worker)
