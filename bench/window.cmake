# The window's answer times (window_cpu.sh): only where the X test and
# damage extensions' libraries are at hand.
find_package(X11 QUIET)
if(X11_FOUND AND X11_Xdamage_FOUND AND X11_XTest_FOUND)
  add_executable(window_answer ${CMAKE_CURRENT_LIST_DIR}/window_answer.cpp)
  target_link_libraries(window_answer PRIVATE X11::X11 X11::Xdamage X11::Xtst)
endif()
