# trigon_layer_headers(TARGET FOLDER [INTERFACE]) lets TARGET and everything
# that links it include "FOLDER/Name.h" and nothing else of the tree: the
# headers are reached through a folder in the build tree that holds one link,
# FOLDER -> the source folder. A layer that includes "forms/Graph2d.h"
# without linking the forms library then fails to compile, as it should,
# instead of quietly reaching up through the project's root.
function(trigon_layer_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  get_filename_component(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../${folder} ABSOLUTE)
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  if(ARGV2 STREQUAL "INTERFACE")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
