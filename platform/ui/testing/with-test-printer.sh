#!/bin/bash
# Runs a command with a private CUPS scheduler: the way the print tests print
# without touching the machine's own CUPS. Everything the scheduler uses
# (configuration, spool, logs, the socket and the printed file) lives in a
# fresh folder under $TMPDIR or /tmp: the scheduler's filters run as lp when
# it runs as root, and lp must reach that folder, which a build folder inside
# a private one (a home of mode 0700) does not allow. The scheduler is stopped
# when the command ends, also when it fails or is interrupted, and dies with
# this script if the script is killed. The folder is removed after the run;
# after a failure its logs are first copied to a folder under BASE, and the
# script says where (the folder of a run killed outright goes the same way at
# the next run). Two runs at once get two folders and two sockets.
#
#   with-test-printer.sh BASE SETUP COMMAND [ARG...]
#     BASE   where the logs of a failed run are kept (in the build folder)
#     SETUP  A4 or Letter: one queue "PDF", the default, that writes PDF files
#            on that paper (a file device with the generic PDF driver of
#            cups-filters, 600 dpi, margins from the driver);
#            no-default: the same queue on A4, but no default printer;
#            none: a scheduler without any queue.
#
# The command sees CUPS_SERVER (the private socket) and
#   OHM_TEST_PRINTER_OUTPUT     the file that each job on "PDF" overwrites
#   OHM_TEST_PRINTER_PPD        the queue's driver file (paper and margins)
#   OHM_TEST_PRINTER_PAGE_LOG   a line for each printed page: "JOB-ID JOB-NAME"
#   OHM_TEST_PRINTER_ERROR_LOG  the scheduler's log; a job's lines hold "[Job N]"
#   OHM_TEST_PRINTER_PID        the scheduler's process, for tests that stop or
#                               kill it (a stopped one is resumed at the end)
# The tools whose output this script reads run with LC_ALL=C.
# Exit status: the command's; 70 when the scheduler does not come up.
set -uo pipefail

if (($# < 3)); then
  echo "usage: $0 BASE A4|Letter|no-default|none COMMAND [ARG...]" >&2
  exit 2
fi
base="$1" setup="$2"
shift 2
case "$setup" in
  A4 | Letter) paper="$setup" ;;
  no-default) paper=A4 ;;
  none) paper="" ;;
  *) echo "$0: SETUP must be A4, Letter, no-default or none" >&2; exit 2 ;;
esac

fail() {
  echo "test printer: $*" >&2
  exit 70
}

ppd_source=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -x /usr/sbin/cupsd ] || fail "cupsd is missing (package cups-daemon)"
[ -r "$ppd_source" ] || fail "$ppd_source is missing (package cups-filters)"
command -v lpstat >/dev/null || fail "lpstat is missing (package cups-client)"

# Every folder above the scheduler's must let lp pass when the scheduler runs
# as root; running as the user, its filters run as the user too.
passable() {
  (($(id -u) != 0)) && return 0
  local d
  d="$(cd "$1" && pwd -P)" || return 1
  while :; do
    [[ "$(stat -c %A "$d")" == ?????????[xt] ]] || return 1
    [ "$d" = / ] && return 0
    d="$(dirname "$d")"
  done
}
mkdir -p "$base" || fail "cannot create $base"
base="$(cd "$base" && pwd)"
tmp=/tmp
if [ -n "${TMPDIR:-}" ] && [ -d "$TMPDIR" ] && [ -w "$TMPDIR" ] && passable "$TMPDIR"; then
  tmp="$TMPDIR"
fi
passable "$tmp" || fail "lp cannot reach $tmp"

# Copies a scheduler folder's logs next to the build folder's others.
keep_logs() { # DIR BASE
  local kept="$2/${1##*/}"
  mkdir -p "$kept" && cp -r "$1/log" "$1"/*.conf "$kept/" 2>/dev/null && echo "$kept/log"
}
# A run killed outright (a test's time-out) leaves its folder behind: a later
# run keeps its logs and removes it.
for old in "$tmp"/ohm-printer.*/run; do
  [ -O "$old" ] || continue
  read -r old_pid old_base <"$old" || continue
  kill -0 "$old_pid" 2>/dev/null && continue
  if where="$(keep_logs "${old%/run}" "$old_base")"; then
    echo "test printer: the logs of a run that was killed are in $where" >&2
  fi
  rm -rf "${old%/run}"
done

dir="$(mktemp -d "$tmp/ohm-printer.XXXXXX")" || fail "cannot create a folder in $tmp"
chmod 755 "$dir"
echo "$$ $base" >"$dir/run"
socket="$dir/socket"
# A Unix socket's path has room for 107 bytes.
((${#socket} < 100)) || fail "the path $socket is too long for a socket; set TMPDIR to a shorter folder"

cupsd_pid=""
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    kill -CONT "$cupsd_pid" 2>/dev/null # a test may have left it stopped
    wait "$cupsd_pid" 2>/dev/null
  fi
  if ((status != 0)); then
    local where
    if where="$(keep_logs "$dir" "$base")"; then
      echo "test printer: the scheduler's logs are in $where" >&2
    else
      echo "test printer: kept $dir for its logs" >&2
      exit "$status"
    fi
  fi
  rm -rf "$dir"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$dir/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/log" "$dir/state" "$dir/out"
chmod 755 "$dir/out"

if (($(id -u) == 0)); then
  user_lines="" # the scheduler takes lp for its children: it refuses root
else
  user_lines="User $(id -un)
Group $(id -gn)"
fi

cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
FileDevice Yes
$user_lines
EOF

cat >"$dir/cupsd.conf" <<EOF
Listen $socket
Browsing No
WebInterface No
LogLevel debug
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
PageLogFormat %j %{job-name}
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
<Location />
  Order allow,deny
  Allow all
</Location>
EOF

output="$dir/out/page.pdf"
if [ -n "$paper" ]; then
  # The driver's own file with the chosen paper as its default, and without
  # the printer-language wrapper around the PDF, so the output is plain PDF.
  sed -e '/^\*JCL\(Begin\|ToPDFInterpreter\|End\):/d' \
    -e "s/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): .*/*Default\1: $paper/" \
    "$ppd_source" >"$dir/ppd/PDF.ppd"
  queue=DefaultPrinter
  [ "$setup" = no-default ] && queue=Printer
  cat >"$dir/printers.conf" <<EOF
<$queue PDF>
Info PDF files for the tests
MakeModel Generic PDF Printer
DeviceURI file://$output
State Idle
Accepting Yes
Shared No
</$queue>
EOF
fi

setpriv --pdeathsig TERM /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
  >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER="$socket"
export OHM_TEST_PRINTER_OUTPUT="$output"
export OHM_TEST_PRINTER_PPD="$dir/ppd/PDF.ppd"
export OHM_TEST_PRINTER_PAGE_LOG="$dir/log/page_log"
export OHM_TEST_PRINTER_ERROR_LOG="$dir/log/error_log"
export OHM_TEST_PRINTER_PID="$cupsd_pid"

# lpstat speaks the user's language: read it in English.
lpstat_c() { LC_ALL=C lpstat "$@" 2>/dev/null; }
ready() {
  lpstat_c -r | grep -q "scheduler is running" || return 1
  case "$setup" in
    A4 | Letter) lpstat_c -d | grep -q ': PDF$' && lpstat_c -a PDF | grep -q accepting ;;
    no-default) lpstat_c -a PDF | grep -q accepting ;;
  esac
}
up=""
for _ in $(seq 300); do
  kill -0 "$cupsd_pid" 2>/dev/null || break
  if ready; then
    up=yes
    break
  fi
  sleep 0.1
done
if [ -z "$up" ]; then
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
  fail "the private scheduler did not come up ($setup)"
fi

"$@"
