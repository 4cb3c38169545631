#!/bin/bash
# Runs a command with a private CUPS scheduler: the way the print tests print
# without touching the machine's own CUPS. Everything lives in a fresh folder
# under BASE (configuration, spool, logs, the socket and the printed file).
# The scheduler is stopped when the command ends, also when it fails or is
# interrupted, and dies with this script if the script is killed. The folder
# is removed after a success and kept, for its logs, after a failure. Two runs
# at once get two folders and two sockets.
#
#   with-test-printer.sh BASE SETUP COMMAND [ARG...]
#     BASE   a folder inside the build folder
#     SETUP  A4 or Letter: one queue "PDF", the default, that writes PDF files
#            on that paper (a file device with the generic PDF driver of
#            cups-filters, 600 dpi, margins from the driver);
#            no-default: the same queue on A4, but no default printer;
#            none: a scheduler without any queue.
#
# The command sees CUPS_SERVER (the private socket) and
#   OHM_TEST_PRINTER_OUTPUT    the file that each job on "PDF" overwrites
#   OHM_TEST_PRINTER_PPD       the queue's driver file (paper and margins)
#   OHM_TEST_PRINTER_PAGE_LOG  a line for each printed page: "JOB-ID JOB-NAME"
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

mkdir -p "$base" || fail "cannot create $base"
dir="$(mktemp -d "$(cd "$base" && pwd)/cups.XXXXXX")" || fail "cannot create a folder in $base"
# When the scheduler runs as root its filters run as lp: they must reach the
# spool.
chmod 755 "$dir"
socket="$dir/socket"
# A Unix socket's path has room for 107 bytes.
((${#socket} < 100)) || fail "the path $socket is too long for a socket; use a shorter build folder"

cupsd_pid=""
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  if ((status == 0)); then
    rm -rf "$dir"
  else
    echo "test printer: kept $dir for its logs" >&2
  fi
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
LogLevel info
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

ready() {
  lpstat -r 2>/dev/null | grep -q "scheduler is running" || return 1
  case "$setup" in
    A4 | Letter) lpstat -d 2>/dev/null | grep -q ': PDF$' && lpstat -a PDF 2>/dev/null | grep -q accepting ;;
    no-default) lpstat -a PDF 2>/dev/null | grep -q accepting ;;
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
