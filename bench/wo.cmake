# The work-order board over 1 000 work orders of the in-process sample
# service: first page after its answer, selection changes, scrolling.
ovra_bench(bench_wo)
