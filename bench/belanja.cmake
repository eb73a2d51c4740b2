# The direct-purchase view over 1 000 purchases of the in-process sample
# service, 50 a page: a page shown after its answer, scrolling.
ovra_bench(bench_belanja)
