#!/usr/bin/env bash
# lanternbrook-store import: a file made by export goes back in, from a file or standard input; an
# input past the 64 MiB limit of a JSON text is refused with one line and exit code 2 before it is
# read whole (a file by its size, standard input after the limit), and the save is left as it was.
. "$(dirname "$0")/lib.sh"

save="$work/save.db"
"$storetool" --store "$save" set coins --type int 42 >/dev/null || fail "set a key"
"$storetool" --store "$save" export "$work/export.json" || fail "export"

# What export wrote imports again, from a file and from standard input.
"$storetool" --store "$work/copy.db" import "$work/export.json" || fail "import from a file"
[ "$("$storetool" --store "$work/copy.db" get coins 2>/dev/null)" = "42" ] || fail "the imported key"
"$storetool" --store "$work/piped.db" import - < "$work/export.json" || fail "import from standard input"
[ "$("$storetool" --store "$work/piped.db" get coins 2>/dev/null)" = "42" ] || fail "the piped key"

# Too large to read: run with little memory, so that reading either input whole would fail on its own
# (the sanitizer build reserves far more address space than it uses: there the allocator is capped).
if text_has "$(ldd "$storetool" 2>/dev/null)" libasan; then
  memory_cap=":"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=400"
else
  memory_cap="ulimit -v 400000"
fi
refused() {
  local name=$1 output status
  shift
  output=$( ($memory_cap; timeout 60 "$@") 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$name: exit code $status, expected 2 ($output)"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$name: expected one line, got: $output"
  text_has "$output" "^lanternbrook-store: cannot read '.*': larger than 64 MiB" \
    || fail "$name: no clear error: $output"
}
# A sparse file of 100 GiB, and one byte past the limit: refused by its size.
truncate -s 100G "$work/huge.json"
refused "a 100 GiB file" "$storetool" --store "$save" import "$work/huge.json"
truncate -s $((64 * 1024 * 1024 + 1)) "$work/past.json"
refused "one byte past the limit" "$storetool" --store "$save" import "$work/past.json"
# An endless standard input: refused once the limit is passed.
refused "an endless standard input" bash -c "yes '{}' | '$storetool' --store '$save' import -"
[ "$("$storetool" --store "$save" list 2>/dev/null | cut -f1)" = "coins" ] || fail "the save changed"

finish "store import: all checks passed"
