#include "roster/new_rom_file.h"

#include <filesystem>
#include <system_error>

#include "file_io/file_path.h"
#include "file_io/whole_file.h"

namespace roster {

TNewRomFile WriteNewRomFile(const std::string& path, std::span<const std::uint8_t> image, bool replace,
                            const std::vector<std::string>& inputs, const TRomBackups* backups) {
    // Every refusal (an input, a folder, a name taken without replace)
    // comes before a copy is made of a file that will not be replaced.
    file_io::CheckOutput(path, replace, inputs);
    TNewRomFile written;
    std::error_code error;
    if (backups != nullptr && std::filesystem::is_regular_file(file_io::FilePath(path), error)) {
        written.backup = backups->Keep(path);
    }
    written.warning = file_io::WriteNewFile(path, image, replace, inputs);
    return written;
}

}  // namespace roster
