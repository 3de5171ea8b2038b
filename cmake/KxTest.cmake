# One test program per source file test_<name>.cpp in a folder; every program is a
# CTest test with the given label. Unit and e2e tests link kxcore only. Every program also links
# the shared test support (tests/support, KX_TEST_SUPPORT) and compiles its folder's support/*.cpp.
function(kx_add_test_folder label)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    set(exe ${label}_${name})
    add_executable(${exe} ${src} ${helpers})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} ${KX_TEST_SUPPORT})
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${exe} PRIVATE
      KX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
      KX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES LABELS ${label} TIMEOUT 300
                         ENVIRONMENT "${ARG_ENV}")
  endforeach()
endfunction()
