# Forms, controls, dialogs, timers and help, under the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(controls_tests
  ${CMAKE_CURRENT_LIST_DIR}/controls_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls_test_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls_test_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui/gui_test_main.cpp
)
target_link_libraries(controls_tests PRIVATE nl_platform GTest::gtest Qt6::Test)
target_compile_options(controls_tests PRIVATE ${NONLINEAR_WARNINGS})
target_include_directories(controls_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
gtest_discover_tests(controls_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
