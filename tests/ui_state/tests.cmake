# The page states, list models and flash model build without Qt Widgets:
# their tests link the ui_state library and nothing of the app.
file(GLOB OVRA_UI_STATE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tst_*.cpp)
foreach(src IN LISTS OVRA_UI_STATE_TESTS)
  get_filename_component(name ${src} NAME_WE)
  target_link_libraries(${name} PRIVATE ui_state)
endforeach()
