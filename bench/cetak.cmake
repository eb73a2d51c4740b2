add_executable(bench_cetak ${CMAKE_CURRENT_SOURCE_DIR}/bench_cetak.cpp)
target_link_libraries(bench_cetak PRIVATE core)
target_compile_options(bench_cetak PRIVATE ${OVRA_WARNINGS})
