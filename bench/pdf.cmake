add_executable(bench_pdf ${CMAKE_CURRENT_SOURCE_DIR}/bench_pdf.cpp)
target_link_libraries(bench_pdf PRIVATE core)
target_compile_options(bench_pdf PRIVATE ${OVRA_WARNINGS})
