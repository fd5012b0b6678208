/*
 * Fills numbered placeholders in one left-to-right pass over a template, and builds the Chinese
 * text by resolving nested argument texts recursively before their results go into the outer
 * template.
 */
#include "text/uitext.h"

namespace hmi {

std::string FillPlaceholders(const std::string& source, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
            // '1' gives index 0: with two arguments %2 takes args[1], while %3 falls through and
            // is copied as it stands.
            const auto n = static_cast<std::size_t>(source[i + 1] - '1');
            if (n < args.size()) {
                filled += args[n];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::string UiText::Chinese() const {
    std::vector<std::string> args;
    args.reserve(Args.size());
    for (const UiArg& arg : Args) args.push_back(arg.Text.empty() ? arg.Plain : arg.Text.front().Chinese());
    return FillPlaceholders(Source, args);
}

}  // namespace hmi
