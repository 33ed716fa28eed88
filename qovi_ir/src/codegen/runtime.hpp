// The forms runtime: the browser module that generated form modules import, carried as
// one constant text fixed at build time, whole or compacted, and the URL it is
// imported from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qovi_ir::codegen::runtime {

inline constexpr std::string_view kRuntimeVersion = "0.1.0";
// The CDN that serves the minified runtime under "/v<version>/qovi.min.js".
inline constexpr std::string_view kDefaultCdnBase = "https://cdn.qovi.dev";

// The runtime module text, unchanged.
std::string generate_runtime();

// The runtime module compacted by `minify`.
std::string generate_runtime_minified();

// A one-pass compaction of JavaScript source: drops comments and the white space that
// does not separate two identifier characters, and copies strings, template literals
// and regular-expression literals unchanged. A "/" is read as JavaScript reads it: a
// division after an operand (a member such as `x.in`, an object literal, a closing
// parenthesis other than an if, while, for or with head), else the start of a literal;
// where the text before it cannot tell, the rest of its line is copied as it is.
std::string minify(std::string_view source);

// The URL generated form modules import the runtime from: a base ending in ".js" is
// that script itself; any other base (or the default CDN) gets "/v0.1.0/qovi.min.js".
std::string runtime_url(std::optional<std::string_view> base);

}  // namespace qovi_ir::codegen::runtime
