# The cash-and-bank ledger fed one answer of 1 000 movements by the
# in-process sample service: the ledger shown after its answer, scrolling.
if(TARGET testsupport)
  add_executable(bench_kas_bank ${CMAKE_CURRENT_LIST_DIR}/bench_kas_bank.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_kas_bank PRIVATE app testsupport aset_sumber)
  target_compile_options(bench_kas_bank PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
