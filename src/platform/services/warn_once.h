#pragma once

#include <string>
#include <string_view>

/// Logs `line` as a warning the first time that `cause` is met in this run, and never again: a refusal that each poll
/// meets anew is told once. The line is put through `utf8::plain` and cut short, as it may hold what others wrote.
void warn_once(const std::string& cause, std::string_view line);

/// Logs `line` as a warning, put through `utf8::plain` and cut short as `warn_once` does.
void warn_plainly(std::string_view line);
