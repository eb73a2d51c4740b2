# The sales-history list fed one answer of 1 000 notes by the in-process
# sample service: the page shown after its answer, scrolling.
ovra_bench(bench_riwayat)
