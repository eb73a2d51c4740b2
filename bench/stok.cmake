# The stock page over 1 000 parts of the in-process sample service: a page
# shown after its answer, and scrolling.
ovra_bench(bench_stok)
