# Sourced by the scripts that drive the real window: start_xvfb starts an
# X server of its own on a free display, sets xvfb_pid and exports DISPLAY.
# The caller ends the server (kill "$xvfb_pid") when it is done.
start_xvfb() {
  # Xvfb picks a free display itself and tells its number through a pipe.
  local number
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 number <&3 || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$number"
}
