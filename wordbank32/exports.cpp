// The C-linkage entry points of libwordbank32.so.
