// Stands in for the separate updater program in tests: writes the arguments it was started with,
// one per line, to "received-arguments.txt" beside itself, and ends.
#include <filesystem>
#include <fstream>

int main(int argc, char **argv)
{
    if (argc < 1)
        return 1;
    const std::filesystem::path record = std::filesystem::path(argv[0]).parent_path() / "received-arguments.txt";
    std::ofstream out(record, std::ios::trunc);
    for (int index = 1; index < argc; ++index)
        out << argv[index] << '\n';
    return out ? 0 : 1;
}
