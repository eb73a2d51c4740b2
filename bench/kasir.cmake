# Time per added note line on the cashier page and its peak memory.
add_executable(bench_kasir ${CMAKE_CURRENT_LIST_DIR}/bench_kasir.cpp)
target_link_libraries(bench_kasir PRIVATE app)
target_compile_options(bench_kasir PRIVATE ${OVRA_WARNINGS})
