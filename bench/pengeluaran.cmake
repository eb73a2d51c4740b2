# The expenses list fed one answer of 1 000 expenses by the
# in-process sample service: the list shown after its answer, scrolling.
if(TARGET testsupport)
  add_executable(bench_pengeluaran ${CMAKE_CURRENT_LIST_DIR}/bench_pengeluaran.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_pengeluaran PRIVATE app testsupport aset_sumber)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_pengeluaran PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
