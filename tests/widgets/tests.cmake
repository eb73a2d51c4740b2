# The control gallery: renders every control of the kit in every theme to
# PNG files and checks each control's size. `build/galeri <folder>` writes
# the sheets for reviewers; the test writes them to a temporary folder.
add_executable(galeri ${CMAKE_CURRENT_LIST_DIR}/galeri.cpp)
target_compile_options(galeri PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_PROGRAM_UJI})
target_link_libraries(galeri PRIVATE app aset_sumber uji_qt)
add_test(NAME widgets/galeri COMMAND galeri ${CMAKE_CURRENT_BINARY_DIR}/galeri_uji)
set_tests_properties(widgets/galeri PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Asia/Jakarta;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false"
  TIMEOUT 120)
