#include "cli/output_collisions.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <memory>

#include "output/output_target.h"

namespace zelvanor {

namespace {

// What a name reaches: an existing object by device and inode, a name not
// taken yet by its path with the folder resolved.
struct TReached {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
  bool standard_output = false;
  bool character_device = false;
  friend bool operator==(const TReached& a, const TReached& b) {
    if (a.exists != b.exists) return false;
    return a.exists ? a.device == b.device && a.inode == b.inode : a.path == b.path;
  }
};

TReached Reached(const std::string& path) {
  TReached reached;
  std::string final;
  if (FollowOutputLinks(path, final) != 0) final = path;  // a loop: compared by name
  reached.path = final;
  struct stat info {};
  const int own = OwnDescriptorNamed(final);
  reached.standard_output = own == 1;
  if (own >= 0 ? ::fstat(own, &info) == 0 : ::stat(final.c_str(), &info) == 0) {
    reached.exists = true;
    reached.device = info.st_dev;
    reached.inode = info.st_ino;
    reached.character_device = S_ISCHR(info.st_mode);
    return reached;
  }
  const std::size_t slash = final.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : final.substr(0, slash);
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
  if (real) reached.path = std::string(real.get()) + "/" + final.substr(slash == std::string::npos ? 0 : slash + 1);
  return reached;
}

}  // namespace

std::optional<std::string> OutputCollision(const std::vector<TNamedFile>& outputs,
                                           const std::optional<TNamedFile>& source, bool results_to_standard_output) {
  std::vector<std::pair<const TNamedFile*, TReached>> seen;
  if (source) seen.emplace_back(&*source, Reached(source->path));
  for (const TNamedFile& output : outputs) {
    const TReached reached = Reached(output.path);
    for (const auto& [earlier, earlier_reached] : seen) {
      if (reached.standard_output && earlier_reached.standard_output) {
        return earlier->option + " and " + output.option + " both need standard output";
      }
      const bool read = source && earlier == &*source;
      if (reached == earlier_reached && !(reached.character_device && !read)) {
        return earlier->option + " and " + output.option + " name the same file " + output.path;
      }
    }
    seen.emplace_back(&output, reached);
  }
  if (!results_to_standard_output) return std::nullopt;
  // Results written into a file or a FIFO would be spoiled by anything else
  // written there; a terminal or /dev/null takes both.
  struct stat info {};
  if (::fstat(1, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))) return std::nullopt;
  for (const auto& [named, reached] : seen) {
    if (!reached.standard_output && reached.exists && reached.device == info.st_dev && reached.inode == info.st_ino) {
      return "standard output goes to the file that " + named->option + " names, " + named->path;
    }
  }
  return std::nullopt;
}

}  // namespace zelvanor
