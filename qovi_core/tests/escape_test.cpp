#include "qovi_core/src/shared/escape.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

using namespace qovi_core::shared;

namespace {

template <class F>
std::string run(F escaper, std::string_view in) {
  ByteBuf out;
  escaper(in, out);
  return out.str();
}
std::string text(std::string_view s) {
  return run([](auto in, auto& w) { escape_text(in, w); }, s);
}
std::string attr(std::string_view s) {
  return run([](auto in, auto& w) { escape_attr_value(in, w); }, s);
}
std::string script(std::string_view s) {
  return run([](auto in, auto& w) { escape_script(in, w); }, s);
}
std::string style(std::string_view s) {
  return run([](auto in, auto& w) { escape_style(in, w); }, s);
}

struct Case {
  std::string in, text, attr;
};

TEST(Escape, TextAndAttributeTables) {
  using namespace std::string_literals;
  const Case cases[] = {
      {"a<b>&c", "a&lt;b&gt;&amp;c", "a&lt;b&gt;&amp;c"},
      {"\"q\" 'a'", "\"q\" 'a'", "&quot;q&quot; &#39;a&#39;"},
      {"'\"", "'\"", "&#39;&quot;"},
      {"x\0y"s, "x\xEF\xBF\xBDy", "x\xEF\xBF\xBDy"},
      {"1\xC2\xA0"
       "2",
       "1&nbsp;2", "1&nbsp;2"},
      {"\xC3\xA9 \xC3\x82 \xC2\xA9", "\xC3\xA9 \xC3\x82 \xC2\xA9", "\xC3\xA9 \xC3\x82 \xC2\xA9"},  // é Â ©
      {"end\xC2", "end\xC2", "end\xC2"},  // truncated character kept
      {"\xC2<\xA0", "\xC2&lt;\xA0", "\xC2&lt;\xA0"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.in), c.text) << c.in;
    EXPECT_EQ(attr(c.in), c.attr) << c.in;
  }
}

std::string reference_escape(std::string_view s, bool is_attr) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (is_attr && c == '"')
      out += "&quot;";
    else if (is_attr && c == '\'')
      out += "&#39;";
    else if (c == 0)
      out += "\xEF\xBF\xBD";
    else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
      out += "&nbsp;";
      ++i;
    } else
      out += static_cast<char>(c);
  }
  return out;
}

TEST(Escape, ShortInputsMatchAByteByByteReference) {
  // Every length up to past the short path's 64 bytes, with a special at every offset,
  // through the writer path and through both short kernels (whichever this processor
  // picks at run time, and the SSE2 one it falls back to).
  auto reference = reference_escape;
  const std::string specials[] = {"&", "<", ">", "\"", "'", std::string(1, '\0'), "\xC2\xA0", "\xC2", "#", "\xA0"};
  using Kernel = char* (*)(const char*, std::size_t, char*) noexcept;
  const Kernel text_kernels[] = {detail::escape_short_sse2<false>, detail::escape_short_avx2<false>};
  const Kernel attr_kernels[] = {detail::escape_short_sse2<true>, detail::escape_short_avx2<true>};
  const int kernels = detail::cpu_has_avx2() ? 2 : 1;
  std::string room(detail::kShortRoom, '\0');
  auto through = [&](Kernel k, const std::string& s) {
    return std::string(room.data(), static_cast<std::size_t>(k(s.data(), s.size(), room.data()) - room.data()));
  };
  for (std::size_t len = 0; len <= 70; ++len) {
    EXPECT_EQ(text(std::string(len, 'a')), std::string(len, 'a'));
    for (std::size_t pos = 0; pos < len; ++pos) {
      for (const std::string& sp : specials) {
        std::string s(len, 'a');
        s.replace(pos, 1, sp);
        const std::string want_text = reference(s, false), want_attr = reference(s, true);
        EXPECT_EQ(text(s), want_text) << len << " " << pos;
        EXPECT_EQ(attr(s), want_attr) << len << " " << pos;
        if (s.size() > detail::kShortText) continue;
        for (int k = 0; k < kernels; ++k) {
          EXPECT_EQ(through(text_kernels[k], s), want_text) << k << " " << len << " " << pos;
          EXPECT_EQ(through(attr_kernels[k], s), want_attr) << k << " " << len << " " << pos;
        }
      }
    }
  }
}

TEST(Escape, ShortValuesAreReadOnlyWithinTheirBytes) {
  // Each value in a heap block of its exact size (the sanitizer build sees any read past
  // it), clean or with a byte to escape (or a C2 that may start a no-break space) at its
  // first or last place, at every length the inline check and the short kernels take.
  for (std::size_t len = 1; len <= 70; ++len) {
    for (char special : {'\'', '\xC2'}) {
      for (std::size_t at : {std::size_t{0}, len - 1, len}) {  // `len`: nothing to escape
        std::vector<char> exact(len, 'v');
        if (at < len) exact[at] = special;
        const std::string_view s(exact.data(), exact.size());
        const std::string as_string(s);
        EXPECT_EQ(text(s), reference_escape(as_string, false)) << len << " " << at;
        EXPECT_EQ(attr(s), reference_escape(as_string, true)) << len << " " << at;
      }
    }
  }
}

// The window loops of the instruction sets this processor has.
struct DirectKernel {
  const char* name;
  char* (*text)(const char*, const char*, const char*, char*) noexcept;
  char* (*attr)(const char*, const char*, const char*, char*) noexcept;

  // Escapes `s` into room of exactly the size the kernels ask for.
  std::string escape(std::string_view s, bool is_attr) const {
    std::string room(6 * s.size() + 64, '\0');
    const char* end = (is_attr ? attr : text)(s.data(), s.data() + s.size(), s.data() + s.size(), room.data());
    return std::string(room.data(), static_cast<std::size_t>(end - room.data()));
  }
};
std::vector<DirectKernel> direct_kernels() {
  std::vector<DirectKernel> kernels = {{"SSE2", detail::escape_direct_sse2<false>, detail::escape_direct_sse2<true>}};
  if (detail::cpu_has_avx2())
    kernels.push_back({"AVX2", detail::escape_direct_avx2<false>, detail::escape_direct_avx2<true>});
  if (detail::cpu_has_avx512())
    kernels.push_back({"AVX-512", detail::escape_direct_avx512<false>, detail::escape_direct_avx512<true>});
  return kernels;
}

TEST(Escape, LongInputsMatchTheReferenceInEveryWriter) {
  // Long texts cross the 64-byte windows, the 4096-byte slices and, in a small-block
  // chained writer, block ends where the writer cannot lend room; C2 A0 pairs straddle
  // window and slice ends.
  const std::string pieces[] = {"&",        "<",    ">",        "\"",      "'", std::string(1, '\0'),
                                "\xC2\xA0", "\xC2", "\xC3\xA9", "abcdefgh"};
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int density : {2, 8, 40, 400}) {
    std::string s;
    while (s.size() < 20000) {
      if (next() % density == 0)
        s += pieces[next() % std::size(pieces)];
      else
        s += static_cast<char>('a' + next() % 26);
    }
    for (std::size_t at : {63u, 127u, 4095u, 8191u}) s.replace(at, 2, "\xC2\xA0");
    for (bool is_attr : {false, true}) {
      const std::string want = reference_escape(s, is_attr);
      ByteBuf vec;
      ChainedBumpWriter<8192> chained;
      if (is_attr) {
        escape_attr_value(s, vec);
        escape_attr_value(s, chained);
      } else {
        escape_text(s, vec);
        escape_text(s, chained);
      }
      EXPECT_EQ(vec.view(), want) << density;
      EXPECT_EQ(chained.to_vec().view(), want) << density;

      // Every instruction-set kernel this processor has, whichever it picks at run time.
      for (const DirectKernel& k : direct_kernels()) EXPECT_EQ(k.escape(s, is_attr), want) << k.name << " " << density;
    }
  }
}

// Escapes `text` through a writer (the window loop this processor picks) and through every
// window loop this processor has, expecting the byte-by-byte reference. The text is read
// from a heap block of its exact size, so that the sanitizer build sees a read past its
// end.
void expect_every_path(const std::string& text, const std::string& what) {
  const std::vector<char> exact(text.begin(), text.end());
  const std::string_view s(exact.data(), exact.size());
  for (bool is_attr : {false, true}) {
    const std::string want = reference_escape(text, is_attr);
    ByteBuf out;
    if (is_attr) {
      escape_attr_value(s, out);
    } else {
      escape_text(s, out);
    }
    EXPECT_EQ(out.view(), want) << what << " attr=" << is_attr;
    for (const DirectKernel& k : direct_kernels())
      EXPECT_EQ(k.escape(s, is_attr), want) << what << " attr=" << is_attr << " (" << k.name << ")";
  }
}

TEST(Escape, WindowAndPieceBoundariesMatchTheReference) {
  // Lengths around the 128-byte windows and the bytes the window loop reads past them,
  // with each kind of special byte (and a character of three bytes) at every offset.
  const std::string specials[] = {"&", "\"", std::string(1, '\0'), "\xC2\xA0", "\xC2", "\xE2\x82\xAC"};
  for (std::size_t len : {127u, 128u, 129u, 144u, 150u, 159u, 160u, 161u, 192u, 257u, 300u}) {
    for (std::size_t pos = 0; pos < len; ++pos) {
      for (const std::string& sp : specials) {
        std::string s(len, 'a');
        s.replace(pos, 1, sp);
        expect_every_path(s, std::to_string(len) + "/" + std::to_string(pos));
      }
    }
  }
  // Two special bytes with gaps around the 16- and 32-byte run pieces between them, the
  // first at each offset of a window's first half and around its second half's start.
  for (std::size_t gap = 0; gap <= 70; ++gap) {
    for (std::size_t pos = 0; pos < 72; ++pos) {
      std::string s(200, 'b');
      s[pos] = '<';
      s[pos + 1 + gap] = '&';
      expect_every_path(s, "gap " + std::to_string(gap) + "/" + std::to_string(pos));
    }
  }
  for (std::size_t at : {62u, 63u, 64u, 126u, 127u, 128u}) {
    std::string s(200, 'c');
    s.replace(at, 2, "\xC2\xA0");
    s[at + 2] = '>';
    expect_every_path(s, "nbsp at " + std::to_string(at));
  }
  // Runs of special bytes, and a text that is nothing else.
  std::string runs;
  for (int i = 0; i < 40; ++i)
    runs += std::string(static_cast<std::size_t>(i % 7), 'x') +
            std::string(static_cast<std::size_t>(i % 5 + 1), "&<>\"'"[i % 5]);
  expect_every_path(runs, "runs");
  expect_every_path(std::string(300, '&'), "all ampersands");
  expect_every_path(std::string(300, '"'), "all quotes (six bytes each in attributes)");
  expect_every_path(std::string(300, '\0'), "all NULs");
  std::string nbsps;
  for (int i = 0; i < 100; ++i) nbsps += "\xC2\xA0";
  expect_every_path(nbsps, "all no-break spaces");
}

TEST(Escape, WindowsOfAFewSpecialBytesMatchTheReference) {
  // Up to and past the most special bytes a window may hold to be expanded half by half,
  // close together or spread out, in the first half, across the halves and in the second:
  // a half's output falls short of, fills (eight "&amp;") and overflows its 64 bytes.
  // Each kind alone (NUL's three bytes, attributes' six-byte "&quot;"), and all mixed.
  const std::string kinds[] = {"&", "<", "\"", "'", std::string(1, '\0'), std::string("&<>\"'\0", 6)};
  for (const std::string& kind : kinds) {
    for (std::size_t count = 1; count <= 18; ++count) {
      for (std::size_t stride : {1u, 2u, 3u, 4u}) {
        for (std::size_t start : {0u, 13u, 24u, 31u, 32u, 60u}) {
          std::string s(200, 'a');
          for (std::size_t i = 0, at = start; i < count; ++i, at += stride) s[at] = kind[i % kind.size()];
          expect_every_path(s, "kind " + std::to_string(static_cast<unsigned char>(kind[0])) + " count " +
                                   std::to_string(count) + " stride " + std::to_string(stride) + " from " +
                                   std::to_string(start));
        }
      }
    }
  }
  // A no-break space across the halves of a window with other special bytes.
  std::string s(200, 'a');
  s.replace(31, 2, "\xC2\xA0");
  s[20] = s[40] = '&';
  expect_every_path(s, "no-break space across the halves");
}

TEST(Escape, ALongReplacementSpillsIntoTheNextBytesPlace) {
  // "&amp;" (and in attributes "&#39;", "&quot;") is longer than a 4-byte slot: its last
  // bytes go ahead of the next byte's. Followed by a plain byte, by another special byte
  // (the window then takes another path) or by nothing: at every offset of two windows,
  // at a window's last byte and at the text's.
  const char longs[] = {'&', '\'', '"'};
  const std::string followers[] = {"x", "<", "&", "\"", std::string(1, '\0'), "\xC2\xA0"};
  for (char first : longs) {
    for (const std::string& next : followers) {
      for (std::size_t at = 0; at < 130; ++at) {
        std::string s(200, 'a');
        s[at] = first;
        s.replace(at + 1, next.size(), next);
        expect_every_path(s, std::string(1, first) + " then " + next + " at " + std::to_string(at));
      }
    }
    for (std::size_t len : {63u, 64u, 65u, 127u, 128u, 129u}) {
      std::string s(len, 'b');
      s[len - 1] = first;
      s[len / 2] = first;
      expect_every_path(s, std::string(1, first) + " last of " + std::to_string(len));
    }
  }
}

TEST(Escape, AReplacementBeforeASpecialByteStartsInThePlainByteBeforeIt) {
  // Where a special byte follows "&amp;" (in attributes "&#39;" too), the "&" goes with the
  // plain byte before it, when there is one in the window; otherwise, as after "&quot;",
  // the window takes another path. Runs of such bytes, after plain bytes, after spills and
  // after other special bytes, at every offset of two windows: at window and quarter
  // starts and ends, and around the next window's first byte.
  const std::string layouts[] = {"a&<",   "a&&",   "a&&&<", "&a&<", "&&<",  "<&<",  "a'<",   "a'&'",
                                 "\"a&<", "a\"&<", "'a'<",  "a&\"", "a'\"", "a&0x", "a&&&&&"};
  for (std::string layout : layouts) {
    for (char& c : layout)
      if (c == '0') c = '\0';  // a NUL
    for (std::size_t at = 0; at < 132; ++at) {
      std::string s(200, 'a');
      s.replace(at, layout.size(), layout);
      expect_every_path(s, layout + " at " + std::to_string(at));
    }
  }
}

TEST(Escape, QuarterWindowsOfEveryOutputLengthMatchTheReference) {
  // Each 16-byte quarter of a window is written with a 32-byte store when its output fits
  // and a 64-byte one otherwise: outputs of 16 to 40 bytes ('<' adds three bytes, NUL two),
  // in every quarter of a pair's first and second window, with and without a "&amp;" at
  // the quarter's end whose ";" goes ahead of the next quarter's first byte.
  for (std::size_t window : {0u, 64u}) {
    for (std::size_t quarter = 0; quarter < 4; ++quarter) {
      for (std::size_t lts = 0; lts <= 6; ++lts) {
        for (std::size_t nuls = 0; nuls <= 3; ++nuls) {
          for (bool amp_last : {false, true}) {
            std::string s(256, 'q');
            const std::size_t at = window + 16 * quarter;
            for (std::size_t i = 0; i < lts; ++i) s[at + 2 * i] = '<';
            for (std::size_t i = 0; i < nuls; ++i) s[at + 2 * i + 1] = '\0';
            if (amp_last) s[at + 15] = '&';
            expect_every_path(s, "window at " + std::to_string(window) + " quarter " + std::to_string(quarter) + " " +
                                     std::to_string(lts) + " '<' " + std::to_string(nuls) + " NUL" +
                                     (amp_last ? " then &" : ""));
          }
        }
      }
    }
  }
}

TEST(Escape, RunsOfDenseAndOtherWindowsMatchTheReference) {
  // Windows go two at a time, each of a pair by its own path (4-byte slots, or another
  // where a special byte follows a long replacement; byte by byte with a C2). Every
  // sequence of four 64-byte windows of these kinds, then a short tail.
  auto dense = [](std::size_t phase) {
    std::string w(64, 'd');
    for (std::size_t i = phase % 10; i < 64; i += 10) w[i] = "<&>"[(i / 10) % 3];
    return w;
  };
  std::string conflict = dense(3);
  conflict.replace(20, 2, "&<");  // a special byte right after a long replacement
  std::string straddle = dense(5);
  straddle[63] = '\xC2';  // a no-break space across into the next window, whose first byte is A0
  const std::string kinds[] =
      {dense(0), dense(7), conflict, std::string(64, 'c'), std::string(30, 'e') + "&" + std::string(33, 'e'), straddle};
  const std::size_t n = std::size(kinds);
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      for (std::size_t c = 0; c < n; ++c)
        for (std::size_t d = 0; d < n; ++d) {
          std::string s;
          for (std::size_t k : {a, b, c, d}) {
            std::string w = kinds[k];
            if (!s.empty() && static_cast<unsigned char>(s.back()) == 0xC2) w[0] = '\xA0';
            s += w;
          }
          s += "tail&<";
          expect_every_path(s,
                            "windows " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
        }
}

TEST(Escape, RawTextClosingTagsAndCommentOpeners) {
  struct {
    const char* in;
    const char* out;
  } script_cases[] = {
      {R"({"a":"</script>"})", R"({"a":"<\/script>"})"},
      {"</SCRIPT>", "<\\/SCRIPT>"},
      {"</ScRiPt >x", "<\\/ScRiPt >x"},
      {"</script", "<\\/script"},
      {"</scripts", "<\\/scripts"},
      {"a & b < c \xC2\xA0 <!- </div>", "a & b < c \xC2\xA0 <!- </div>"},
      {"</scrip", "</scrip"},
      {"<</script></script>", "<<\\/script><\\/script>"},
      {"", ""},
      // A comment opener would let "<script" open a nested script.
      {R"({"a":"<!--<script>"})", R"({"a":"\u003C!--<script>"})"},
      {"<!-- -->", "\\u003C!-- -->"},
      {"<<!--<!--", "<\\u003C!--\\u003C!--"},
      {"<!--</script>", "\\u003C!--<\\/script>"},
      {"<!-", "<!-"},
      {"<!", "<!"},
      {"<", "<"},
  };
  for (auto& c : script_cases) EXPECT_EQ(script(c.in), c.out) << c.in;

  EXPECT_EQ(style("a{}</style>b"), "a{}<\\/style>b");
  EXPECT_EQ(style("</STYLE>"), "<\\/STYLE>");
  EXPECT_EQ(style("a</Style b>c</style"), "a<\\/Style b>c<\\/style");
  EXPECT_EQ(style("</styl"), "</styl");
  EXPECT_EQ(style("</script>"), "</script>");
  EXPECT_EQ(script("</style>"), "</style>");
  EXPECT_EQ(style("<!--"), "<!--");
}

TEST(Escape, WritesIntoTheChainedWriterAcrossABlockEnd) {
  ChainedBumpWriter<64> w;
  std::string in(60, 'x');
  in += "<&>";
  escape_text(in, w);
  EXPECT_EQ(w.to_vec().view(), std::string(60, 'x') + "&lt;&amp;&gt;");

  // Short values where the block has less room left than the short path asks for.
  ChainedBumpWriter<512> small;
  std::string want;
  for (int i = 0; i < 40; ++i) {
    const std::string value = std::string(static_cast<std::size_t>(i % 23), 'v') + (i % 3 ? "" : "<'>");
    escape_attr_value(value, small);
    want += reference_escape(value, true);
  }
  EXPECT_EQ(small.to_vec().view(), want);
  EXPECT_FALSE(small.full_blocks().empty());
}

}  // namespace

// Fixed tables are checked at compile time against the escapers' special bytes.
static_assert(escapes_to_itself("air-calendar 2026-03-01 \xC3\xA9"));
static_assert(!escapes_to_itself("a&b") && !escapes_to_itself("'") && !escapes_to_itself("\xC2\xA0"));
