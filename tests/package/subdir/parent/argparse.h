// A parent project's own argument parser, declared in the global namespace
// `argparse` as a widely used C++ library declares its own.

#ifndef PARENT_ARGPARSE_H_
#define PARENT_ARGPARSE_H_

#include <string>

namespace argparse {
struct Command;
struct ParseError;
class ArgumentParser {
 public:
  explicit ArgumentParser(std::string name);
  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::string name_;
};
}  // namespace argparse

#endif  // PARENT_ARGPARSE_H_
