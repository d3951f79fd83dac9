# planner_library(<name> <libraries it uses>...)
# A library of every source file in the current folder but main.cpp.
function(planner_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

add_custom_target(programs)

# planner_program(<name> <libraries it uses>...)
# The current folder as the library <name>_core, which the tests drive, and the program over it.
function(planner_program name)
  planner_library(${name}_core ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(programs ${name})
  install(TARGETS ${name})
endfunction()
