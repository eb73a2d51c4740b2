# The stock page over 1 000 parts of the in-process sample service: a page
# shown after its answer, and scrolling.
if(TARGET testsupport)
  add_executable(bench_stok ${CMAKE_CURRENT_LIST_DIR}/bench_stok.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_stok PRIVATE app testsupport)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_stok PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
