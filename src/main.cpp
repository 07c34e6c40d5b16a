// vesk: parses its command line against the vesk grammar and reports the
// outcome (frontend/frontend.h says what goes where).

#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "frontend/platform.h"

int main(int argc, char** argv) {
  vesk::frontend::prepare_process();
  std::vector<std::string> storage;  // the converted words, where the platform converts them
  return vesk::frontend::run(vesk::frontend::command_line(argc, argv, storage));
}
