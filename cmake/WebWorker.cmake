# Writes the site's service worker (run as a script, cmake -P, once the site's
# other files are built): the worker's source with, in front of it, the names
# of the files to keep and a version that is a hash of their names and bytes.
# The same files give the same worker, byte for byte.
#
# Variables: SITE (the folder), FILES (the names in it, ;-separated), SOURCE
# (platform/web/ServiceWorker.js), OUTPUT, ESBUILD (which minifies it).
# Each name with its bytes' SHA-256, which the worker checks before it keeps
# them; the page itself as the folder's address too, since that is how it is
# loaded.
set(lines "")
file(SHA256 ${SITE}/index.html index_hash)
set(names "'./': '${index_hash}'")
foreach(name IN LISTS FILES)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND lines "${hash}  ${name}\n")
  string(APPEND names ",\n  '${name}': '${hash}'")
endforeach()
string(SHA256 version "${lines}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SOURCE} source)
file(WRITE ${OUTPUT}.full
  "const version = '${version}';\nconst files = {\n  ${names},\n};\n\n${source}")
execute_process(COMMAND ${ESBUILD} --minify --log-level=warning
  INPUT_FILE ${OUTPUT}.full OUTPUT_FILE ${OUTPUT}.new COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.full)
# Written again only when it changed, so that what depends on it is not rebuilt.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
