// vesk: parses its command line against the vesk grammar and reports the
// outcome (frontend/frontend.h says what goes where).

#include <csignal>

#include "frontend/frontend.h"

int main(int argc, char** argv) {
  // A closed standard output shows as EPIPE from write(2), handled in run().
  std::signal(SIGPIPE, SIG_IGN);
  return vesk::frontend::run(argparse::ArgvView(argc, argv));
}
