# The sales-history list fed one answer of 1 000 notes by the in-process
# sample service: the page shown after its answer, scrolling.
if(TARGET testsupport)
  add_executable(bench_riwayat ${CMAKE_CURRENT_LIST_DIR}/bench_riwayat.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_riwayat PRIVATE app testsupport aset_sumber)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_riwayat PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
