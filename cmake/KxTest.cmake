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

# A fresh build folder has no record of how long each test took, and CTest would start the tests in
# the order they are declared: the long ones (seconds on an idle two-core machine) are started
# first, so none of them is left running alone at the end.
set(KX_TEST_COSTS
    fleet_playbook:33 gui_test_main_online:27 e2e_test_kxctl:18 e2e_test_history_kxctl:17
    e2e_test_device_commands:14 e2e_test_session:13 e2e_test_file_servers:11
    gui_test_view_system_online:10 unit_test_full_disk:10 e2e_test_write_online_faults:10
    gui_test_view_diag_online:10 e2e_test_project_session:8)
function(kx_test_cost name)
  foreach(entry IN LISTS KX_TEST_COSTS)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 test)
    if(test STREQUAL name)
      list(GET entry 1 seconds)
      set_tests_properties(${name} PROPERTIES COST ${seconds})
    endif()
  endforeach()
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
    kx_test_cost(${exe})
  endforeach()
endfunction()
