#pragma once
// GameArchiveAnswer: reads the channel's answer to a cloud archive request, a JSON object whose
// "gameArchive" member holds the archive (a text, or any JSON value, passed on as its text).

#include <optional>
#include <string>

class GameArchiveAnswer {
public:
    // The archive text, or none when the answer is not a JSON object with "gameArchive".
    static std::optional<std::string> Read(const std::string& answer);
};
