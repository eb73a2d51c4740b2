add_executable(bench_label ${CMAKE_CURRENT_SOURCE_DIR}/bench_label.cpp)
target_link_libraries(bench_label PRIVATE core aset_sumber)
target_compile_options(bench_label PRIVATE ${OVRA_WARNINGS})
