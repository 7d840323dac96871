# Hardening of every program and library that reads files from others: buffer-overflow
# checks of the C library where the compiler optimises (it needs optimisation to see the
# sizes), stack protectors, read-only relocations bound at start, and position-independent
# executables. Applied to the whole tree, so the package's files carry them too.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now)
