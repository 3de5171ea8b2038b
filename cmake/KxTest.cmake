# One test program per source file test_<name>.cpp in a folder; every program is a
# CTest test with the given label. Unit and e2e tests link kxcore only. Every program also links
# the shared test support (tests/support, KX_TEST_SUPPORT) and its folder's support/*.cpp, which
# are compiled once for the folder (an object library), not once per program.
function(kx_test_settings target)
  target_link_libraries(${target} PRIVATE ${ARGN} ${KX_TEST_SUPPORT})
  kx_test_code(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    KX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    KX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

function(kx_add_test_folder label)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB helper_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  file(GLOB helper_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
  if(helper_sources)
    add_library(${label}_folder_support OBJECT ${helper_sources} ${helper_headers})
    kx_test_settings(${label}_folder_support ${ARG_LIBS})
  endif()
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    set(exe ${label}_${name})
    add_executable(${exe} ${src} ${helper_headers})
    kx_test_settings(${exe} ${ARG_LIBS})
    if(helper_sources)
      target_link_libraries(${exe} PRIVATE ${label}_folder_support)
    endif()
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES LABELS ${label} TIMEOUT 300
                         ENVIRONMENT "${ARG_ENV}")
  endforeach()
endfunction()
