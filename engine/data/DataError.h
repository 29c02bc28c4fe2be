#pragma once

#include <stdexcept>
#include <string>

namespace swarm {

// A bad data file or asset path, raised while loading (never on the frame path).
// what() reads "<file>: <record>.<field>: <message>", for example
//   levels.json: levels[3].groups[1].count: expected an integer, found "abc"
// record() is the path of the record holding the field ("levels[3].groups[1]", empty at the top
// level) and field() the field with any element indexes ("count", "levels[3]"); both are empty
// for errors that concern the whole file (a syntax error, a missing file). Parts that are empty
// are left out of what(), so the writer's errors, which have no file, start with the path.
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& record, const std::string& field,
            const std::string& message);

  const std::string& file() const { return file_; }
  const std::string& record() const { return record_; }
  const std::string& field() const { return field_; }
  // The message without the file and path.
  const std::string& message() const { return message_; }

  // "<record>.<field>", or whichever of the two is present.
  static std::string JoinPath(const std::string& record, const std::string& field);

 private:
  std::string file_;
  std::string record_;
  std::string field_;
  std::string message_;
};

}  // namespace swarm
