/*
 * Stores the name given to the parent project's own parser class.
 */
#include "argparse.h"

#include <utility>

argparse::ArgumentParser::ArgumentParser(std::string name) : name_(std::move(name)) {}
