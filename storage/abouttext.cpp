#include "storage/abouttext.h"

#include <algorithm>
#include <fstream>

namespace ondrix {

std::string ReadAboutFile(const std::filesystem::path &file)
{
    std::error_code error;
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::regular)
        return {};
    const std::uintmax_t length = std::filesystem::file_size(file, error);
    if (error)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(length, kAboutTextCap)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(in ? bytes.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

}  // namespace ondrix
