#pragma once
// TraceFile — where `--trace FILE` writes the ride's trace: one line per call,
// in the order the ride reports them. Owned by the game runner for the run.
#include <fstream>
#include <string>
#include <string_view>

namespace Game::App {

class TraceFile {
public:
    explicit TraceFile(const std::string& path) : _out(path, std::ios::binary | std::ios::trunc) {}
    bool IsOpen() const { return _out.is_open(); }
    void Write(std::string_view line)
    {
        _out.write(line.data(), static_cast<std::streamsize>(line.size()));
        _out.put('\n');
    }
    bool Close()
    {
        _out.close();
        return !_out.fail();
    }

private:
    std::ofstream _out;
};

} // namespace Game::App
