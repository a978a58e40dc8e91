# The icon tool (packaging/IconTool.cpp), built with the build machine's own
# compiler while the build is configured, so that a cross build, the Windows
# build and the browser's run it as it is: TRIGON_ICON_TOOL, the program that
# writes every icon file from the windows' picture (app/Icon.cpp).
set(TRIGON_ICON_TOOL ${CMAKE_BINARY_DIR}/trigon_icon_tool)
set(icon_tool_sources ${PROJECT_SOURCE_DIR}/packaging/IconTool.cpp ${PROJECT_SOURCE_DIR}/app/Icon.cpp)
execute_process(
  COMMAND c++ -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} -o ${TRIGON_ICON_TOOL} ${icon_tool_sources}
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the icon tool did not build with the build machine's c++")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_tool_sources})
