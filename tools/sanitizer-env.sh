# Sourced by tools/sanitize.sh and tools/fuzz.sh: the sanitizers' options.
# The first argument (give "" for none: a file sourced without arguments
# sees the caller's), when not empty, goes before the address and undefined
# behaviour options (the reports' log path). Leaks are looked for at every
# exit; the suppressions cover only what the platform libraries keep at
# start-up.
sanitizer_prefix="${1:+$1:}"
export ASAN_OPTIONS="${sanitizer_prefix}detect_leaks=1:abort_on_error=1:check_initialization_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="${sanitizer_prefix}print_stacktrace=1:halt_on_error=1"
unset sanitizer_prefix
