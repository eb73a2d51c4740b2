# Start-up benchmark: time to the first shown frame and peak memory of
# pelta against a bare Qt Widgets window. Run scripts/bench-startup.sh.
add_executable(bench_jendela_kosong ${CMAKE_CURRENT_LIST_DIR}/jendela_kosong.cpp ${CMAKE_SOURCE_DIR}/app/utils/tanda_frame.cpp)
target_link_libraries(bench_jendela_kosong PRIVATE Qt6::Widgets)
target_include_directories(bench_jendela_kosong PRIVATE ${CMAKE_SOURCE_DIR}/app)
target_compile_options(bench_jendela_kosong PRIVATE ${OVRA_WARNINGS})

add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/ukur_startup.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core)
target_compile_options(bench_startup PRIVATE ${OVRA_WARNINGS})

set_target_properties(bench_jendela_kosong bench_startup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(bench_startup bench_jendela_kosong pelta)
