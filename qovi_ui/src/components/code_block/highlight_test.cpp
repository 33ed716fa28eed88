/*
 * Checks the highlighter mostly through its finished HTML. The rust() helper asks for highlighted
 * output and plain() for escaped text alone, which also serves as the expected result where
 * highlighting is given up. The read_fragment() helper undoes the markup, so a test can ask
 * whether the original bytes survived without spelling out every span. The remaining tests compare
 * the name tables, the shared Rust configuration and the pattern matcher directly with fixed
 * tables. Corpus and query files are read from paths given by macros at build time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "qovi_ui/src/components/code_block/highlight.hpp"
#include "qovi_ui/src/components/code_block/highlight_config.hpp"
#include "qovi_ui/src/components/code_block/text_pattern.hpp"
#include "qovi_ui/tests/support/small_stack.hpp"

namespace {

using namespace qovi_ui::code_block;
using ::testing::HasSubstr;

// Goes through the shared Rust configuration, so the first call in a process may also pay for
// building it.
std::string rust(std::string_view code) { return highlight_to_html(code, CodeLang::Rust).str(); }
std::string plain(std::string_view code) { return highlight_to_html(code, std::nullopt).str(); }

// Opens in binary mode so that line ends and odd bytes arrive unchanged, which the byte-for-byte
// comparisons need. A file that cannot be opened marks the test as failed but does not stop it:
// the caller goes on with an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The two arrays are paired by index, so an entry added to one needs its partner at the same place
// in the other. For example, the name "function.macro" must stand beside the class
// "hl-function-macro".
TEST(HighlightNames, ClassIsHlAndTheNameWithDotsAsDashes) {
  for (std::size_t i = 0; i < kHighlightCount; ++i) {
    std::string expected = "hl-" + std::string(HIGHLIGHT_NAMES[i]);
    std::replace(expected.begin(), expected.end(), '.', '-');
    EXPECT_EQ(HIGHLIGHT_CLASSES[i], expected);
  }
}

// Highlights are compared as numbers, so renumbering them means updating this table too. Both the
// empty capture name and "escape" must give no highlight, which is a different result from
// highlight 0.
TEST(HighlightNames, CaptureMapPrefersTheNameWithMostParts) {
  struct Case {
    std::string_view capture;
    std::optional<std::uint8_t> highlight;
  };
  const Case cases[] = {
      {"function.method", 5},       {"punctuation.bracket", 14},
      {"comment.documentation", 1}, {"escape", std::nullopt},
      {"type.builtin", 20},         {"variable.parameter", 23},
      {"function.macro", 7},        {"keyword", 8},
      {"builtin.constant", 3},      {"string.special.symbol", 17},
      {"", std::nullopt},           {"punctuation.delimiter", 15},
  };
  for (const Case& c : cases) EXPECT_EQ(highlight_for_capture(c.capture), c.highlight) << c.capture;
}

TEST(RustConfig, QueryIsThePublishedFileAndEveryCaptureButEscapeIsMapped) {
  EXPECT_EQ(rust_highlights_query(), read_file(QOVI_RUST_HIGHLIGHTS_SCM));
  // The comparison above would still hold if the embedded query and the file changed together; the
  // fixed size makes such a change show up here.
  EXPECT_EQ(rust_highlights_query().size(), 3527u);

  const HighlightConfig& config = RUST_CONFIG.get();
  EXPECT_EQ(config.language_name, "rust");
  // Compares addresses, not contents: a second, equal configuration would fail.
  EXPECT_EQ(&config, &RUST_CONFIG.get()) << "built once";
  const std::uint32_t count = ts_query_capture_count(config.query);
  ASSERT_EQ(count, 21u);
  // Must stop the test on a mismatch, because the loop below uses capture ids as indexes into this
  // vector.
  ASSERT_EQ(config.capture_highlights.size(), count);
  for (std::uint32_t id = 0; id < count; ++id) {
    std::uint32_t len = 0;
    const char* chars = ts_query_capture_name_for_id(config.query, id, &len);
    const std::string_view name(chars, len);
    if (name == "escape") {
      EXPECT_EQ(config.capture_highlights[id], std::nullopt);
    } else {
      EXPECT_NE(config.capture_highlights[id], std::nullopt) << name;
    }
  }
}

// Compares the whole output, so a missing, extra or merged span fails. Neighbouring brackets keep
// a span each, and "x = y" shows that code with no highlighted capture comes out without tags.
TEST(Highlight, Examples) {
  struct Case {
    std::string_view code;
    std::string_view html;
  };
  const Case cases[] = {
      {"", ""},
      {"fn main() {}", R"(<span class="hl-keyword">fn</span> <span class="hl-function">main</span>)"
                       R"(<span class="hl-punctuation-bracket">(</span><span class="hl-punctuation-bracket">)</span> )"
                       R"(<span class="hl-punctuation-bracket">{</span><span class="hl-punctuation-bracket">}</span>)"},
      {"// text", R"(<span class="hl-comment">// text</span>)"},
      {"x = y", "x = y"},
  };
  for (const Case& c : cases) EXPECT_EQ(rust(c.code), c.html) << c.code;
}

TEST(Highlight, InsideFunctionBodies) {
  struct Case {
    std::string_view body;
    std::string_view fragment;
  };
  const Case cases[] = {
      // The method call pattern stands after the field pattern: method names are functions.
      {"x.len();", R"(x<span class="hl-punctuation-delimiter">.</span><span class="hl-function">len</span>)"},
      {"x.len;", R"(<span class="hl-property">len</span>)"},
      // The call pattern stands after the upper-case constructor pattern.
      {"Foo(1);", R"(<span class="hl-function">Foo</span><span class="hl-punctuation-bracket">(</span>)"
                  R"(<span class="hl-constant-builtin">1</span>)"},
      // The all-capitals pattern can never match, so MAX is a constructor.
      {"let a = MAX;", R"(<span class="hl-keyword">let</span> a = <span class="hl-constructor">MAX</span>)"},
      // An escape sequence has a capture of its own but no highlight: it stays in the string.
      {R"(let s = "a\n<b>";)", R"(<span class="hl-string">&quot;a\n&lt;b&gt;&quot;</span>)"},
      {"let v = vec![x];", R"(<span class="hl-function-macro">vec</span><span class="hl-function-macro">!</span>)"},
      {"let r: &'a str = x;",
       R"(<span class="hl-operator">&amp;</span><span class="hl-operator">'</span><span class="hl-label">a</span>)"},
  };
  for (const Case& c : cases) {
    // The wrapper puts each snippet where statements are allowed. It brings spans of its own,
    // which is why only a fragment of the output is compared.
    const std::string out = rust("fn f() { " + std::string(c.body) + " }");
    EXPECT_THAT(out, HasSubstr(std::string(c.fragment))) << c.body;
  }
}

// The two spans differ in extent: the doc comment takes its line end inside the span, while the
// line comment ends at its last character.
TEST(Highlight, DocAndLineCommentsAreBothComments) {
  EXPECT_EQ(rust("/// text\n// text"),
            "<span class=\"hl-comment\">/// text\n</span><span class=\"hl-comment\">// text</span>");
}

// The attribute's span stays open across the whole item. Text without an inner capture, here "#"
// and "derive", sits directly in it, and the inner spans close before it does.
TEST(Highlight, NestedCapturesGiveNestedSpans) {
  EXPECT_EQ(rust("#[derive(Debug)]"),
            R"(<span class="hl-attribute">#<span class="hl-punctuation-bracket">[</span>derive)"
            R"(<span class="hl-punctuation-bracket">(</span><span class="hl-constructor">Debug</span>)"
            R"(<span class="hl-punctuation-bracket">)</span><span class="hl-punctuation-bracket">]</span></span>)");
}

TEST(Highlight, PlainPathEscapesOnlyTheFourCharacters) {
  EXPECT_EQ(plain(R"(<b>"x" & 'y'</b>)"), "&lt;b&gt;&quot;x&quot; &amp; 'y'&lt;/b&gt;");
  // The length is explicit because the text holds a NUL, at which a plain C string would end. The
  // literal is split before "c" because that letter is a hex digit and would otherwise be read as
  // part of the escape. The seven bytes are a, NUL, b, C2, A0, c and FF; the last is not valid
  // UTF-8 and must still be copied.
  const std::string
      odd("a\0b\xC2\xA0"
          "c\xFF",
          7);
  EXPECT_EQ(plain(odd), odd);
  EXPECT_EQ(plain("fn main() {}"), "fn main() {}");
}

// What a highlighted fragment is made of: the span tags balance, every class is a known
// one, and the text between tags, unescaped, is the code.
struct Fragment {
  std::string text;
  // Also turns false for an unknown entity or a bare markup character, not just for tags that do
  // not pair up.
  bool balanced = true;
  // Holds whole class attribute values, so a span carrying two classes would add one entry that
  // matches no known class.
  std::set<std::string> classes;
};

// Reads from left to right, trying an opening tag, a closing tag, an entity and then a single
// byte. Tags must be tried first, since a "<" that reaches the last branch counts as unescaped.
// For x<span class="hl-label">&lt;</span> the result is the text "x<", one class and a depth back
// at 0.
Fragment read_fragment(std::string_view html) {
  Fragment f;
  int depth = 0;
  constexpr std::string_view kOpen = "<span class=\"";
  constexpr std::string_view kClose = "</span>";
  const std::pair<std::string_view, char> entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  for (std::size_t i = 0; i < html.size();) {
    const std::string_view rest = html.substr(i);
    if (rest.starts_with(kOpen)) {
      // The position counts from the start of the tag, not of the class. For <span
      // class="hl-type"> the opening text is 13 bytes long and end is 20, so the class is the 7
      // bytes between them and the scan moves on by 22.
      const std::size_t end = rest.find("\">");
      f.classes.insert(std::string(rest.substr(kOpen.size(), end - kOpen.size())));
      ++depth;
      i += end + 2;
    } else if (rest.starts_with(kClose)) {
      // Checked at each closing tag, because a final depth of 0 is not enough: a closing tag
      // followed by an opening one also ends at 0.
      if (--depth < 0) f.balanced = false;
      i += kClose.size();
    } else if (rest[0] == '&') {
      bool known = false;
      for (auto [entity, byte] : entities) {
        if (rest.starts_with(entity)) {
          f.text.push_back(byte);
          i += entity.size();
          known = true;
          break;
        }
      }
      // Reading stops here, so the text stays cut short and a comparison with the code normally
      // fails as well.
      if (!known) return f.balanced = false, f;
    } else {
      if (rest[0] == '<' || rest[0] == '>' || rest[0] == '"') f.balanced = false;  // unescaped markup
      f.text.push_back(rest[0]);
      ++i;
    }
  }
  if (depth != 0) f.balanced = false;
  return f;
}

// Holds for plain fallback output too, which has no tags and no classes. A test that needs
// highlighting to have happened must check for spans itself.
void expect_faithful(std::string_view code) {
  const std::string html = rust(code);
  const Fragment f = read_fragment(html);
  EXPECT_TRUE(f.balanced) << html;
  EXPECT_EQ(f.text, code);
  for (const std::string& c : f.classes)
    EXPECT_NE(std::find(HIGHLIGHT_CLASSES.begin(), HIGHLIGHT_CLASSES.end(), c), HIGHLIGHT_CLASSES.end()) << c;
}

TEST(Highlight, CorpusKeepsEveryByteOnceInBalancedSpans) {
  const std::string corpus = read_file(QOVI_UI_TEST_DATA "/highlight_corpus.rs");
  // Stops on an unreadable or cut-down corpus; an empty one would pass the faithfulness check
  // without testing anything.
  ASSERT_GT(corpus.size(), 5000u);
  expect_faithful(corpus);
  const Fragment f = read_fragment(rust(corpus));
  // The corpus reaches every highlight that the query can produce.
  for (std::string_view c :
       {"hl-attribute", "hl-comment", "hl-constant-builtin", "hl-constructor", "hl-function", "hl-function-macro",
        "hl-keyword", "hl-label", "hl-operator", "hl-property", "hl-punctuation-bracket", "hl-punctuation-delimiter",
        "hl-string", "hl-type", "hl-type-builtin", "hl-variable-builtin", "hl-variable-parameter"})
    EXPECT_TRUE(f.classes.count(std::string(c))) << c;
}

TEST(Highlight, BrokenAndOddInputStaysFaithful) {
  // The case with a NUL is given a length so that the text does not end at that byte. Its bytes
  // that are not valid UTF-8 must come back unchanged, like the rest.
  const std::string_view cases[] = {
      "fn main( {",                   // missing tokens the parser inserts with no width
      "}}} ((( let = ;",              //
      "\"unterminated <string>",      //
      "/* open comment",              //
      "   \n\t leading white space",  //
      std::string_view("let \0 = b\"\xFF\xC2\xA0\";", 16),
      "fn \xE2\x9C\x93() -> \xC3\xA9 {}",
  };
  for (std::string_view c : cases) expect_faithful(c);
}

// Every input that once broke the highlighter (its fuzz corpus) comes back whole. Those
// whose parse ran past the budget, and was cancelled in the middle of a token or right
// after a comment, come back as plain code.
TEST(Highlight, FuzzCorpusStaysFaithful) {
  // Counted so that an empty directory cannot pass as success.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QOVI_UI_FUZZ_CORPUS "/highlight")) {
    const std::string code = read_file(entry.path().string());
    const std::string name = entry.path().filename().string();
    expect_faithful(code);
    // The file name prefix selects the stricter check: a new input that must fall back to plain
    // code needs it, and one that should keep its spans must not have it.
    if (name.starts_with("cancelled_")) {
      EXPECT_EQ(rust(code), plain(code)) << name;
    }
    ++files;
  }
  EXPECT_GE(files, 2);
}

TEST(TextPattern, SearchesLikeARegularExpression) {
  struct Case {
    std::string_view pattern;
    std::string_view text;
    bool found;
  };
  // In "ca?b" on "caab", the "c" leaves the matcher waiting for "a" or "b", the first "a" leaves
  // only "b", and the second "a" ends that attempt, so nothing is found. In "[\\w-]+!" the "-"
  // stands right before the "]" and is therefore a plain member, not a range. A "." refuses both
  // line feed and carriage return.
  const Case cases[] = {
      // The query's two patterns: a first-byte test, and one whose "'" after "$" never matches.
      {"^[A-Z]", "Foo", true},
      {"^[A-Z]", "foo", false},
      {"^[A-Z]", "", false},
      {"^[A-Z]", "xFoo", false},
      {"^[A-Z][A-Z\\d_]+$'", "MAX_2", false},
      {"^[A-Z][A-Z\\d_]+$'", "MAX_2'", false},
      {"[A-Z][A-Z\\d_]+'", "MAX_2'", true},
      // Unanchored searches find a match anywhere.
      {"ab", "xxaby", true},
      {"ab", "xxa", false},
      {"a+b", "caaab", true},
      {"a+b", "cb", false},
      {"ca*b", "cb", true},
      {"ca?b", "caab", false},
      {"c.b", "c\nb", false},
      {"c.b", "c-b", true},
      {"^$", "", true},
      {"^$", "a", false},
      {"x$", "ax", true},
      {"x$", "xa", false},
      {"[^a-c]", "abc", false},
      {"[^a-c]", "abcd", true},
      {"[\\w-]+!", "a-b!", true},
      {"\\.\\d", "v1.2", true},
      {"\\s\\S", "a b", true},
      {"[a\\]]", "]", true},
  };
  for (const Case& c : cases) {
    const std::optional<TextPattern> p = TextPattern::compile(c.pattern);
    // Stops the test when compiling fails, since the pattern is dereferenced next.
    ASSERT_TRUE(p) << c.pattern;
    EXPECT_EQ(p->search(c.text), c.found) << c.pattern << " in " << c.text;
  }
}

// Refusal has to happen at compile time, because a pattern misread as something simpler would give
// wrong answers silently. So "\\b" is not taken as the letter b, and a quantifier needs exactly
// one item before it that reads a byte, which rules out "*a", "^*" and "a**". The others include
// an unclosed class, a reversed range and a backslash with nothing after it.
TEST(TextPattern, RefusesWhatItCannotMatch) {
  for (std::string_view pattern : {"a|b", "(a)", "a{2}", "\\1", "\\b", "[a", "a**", "*a", "^*", "[z-a]", "\\"})
    EXPECT_FALSE(TextPattern::compile(pattern)) << pattern;
}

// Identifiers far longer than a thread's stack has bytes: every predicate is checked
// without recursion, so a small stack is enough.
TEST(Highlight, LongIdentifiersOnASmallStack) {
  const std::string caps(100000, 'A');
  const std::string lower(100000, 'a');
  struct Case {
    std::string code;
    std::string fragment;
  };
  // Where the fragment is the bare identifier, the case asks only that it comes through whole and
  // in one piece, not that it is highlighted.
  const Case cases[] = {
      {"fn f() { let a = " + caps + "; }", R"(<span class="hl-constructor">)" + caps + "</span>"},
      {"let a = " + caps + ";", caps},
      {"struct " + caps + ";", R"(<span class="hl-type">)" + caps + "</span>"},
      {"fn f() { " + caps + "(1); }", R"(<span class="hl-function">)" + caps + "</span>"},
      {"fn f() { let " + lower + " = 1; }", lower},
      {"use a::" + caps + "::B;", caps},
  };
  for (const Case& c : cases) {
    std::string out;
    // Only the rendering runs on the small stack; the checks follow on the test's own.
    qovi_test::run_on_small_stack([&] { out = rust(c.code); });
    EXPECT_THAT(out, HasSubstr(c.fragment)) << c.code.substr(0, 20);
    EXPECT_EQ(read_fragment(out).text, c.code);
  }
}

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Nesting deeper than real code makes the query's walk quadratic; such code is shown
// escaped without spans instead, while code nested as deep as real code gets still
// highlights.
TEST(Highlight, DeepNestingIsShownPlain) {
  struct Case {
    std::string code;
    bool highlighted;
  };
  // The cases leave a wide gap between both outcomes, such as 100 nested type arguments with spans
  // and 20,000 without, so the exact limit may move without breaking them.
  const Case cases[] = {
      {"type A = " + repeat("B<", 20000) + "C" + repeat(">", 20000) + ";", false},
      {"fn f() " + repeat("{", 30000) + repeat("}", 30000), false},
      {"fn f() { let a = " + repeat("(", 30000) + "1" + repeat(")", 30000) + "; }", false},
      {"fn f() { let a = 1" + repeat(" + 1", 30000) + "; }", false},
      {"type A = " + repeat("B<", 100) + "C" + repeat(">", 100) + ";", true},
      {"fn f() " + repeat("{", 100) + repeat("}", 100), true},
      {"fn f() { let a = x" + repeat(".f()", 300) + "; }", true},
  };
  for (const Case& c : cases) {
    std::string out;
    qovi_test::run_on_small_stack([&] { out = rust(c.code); });
    // Any "<" in the code itself is written as an entity, so this text can come only from a real
    // tag.
    EXPECT_EQ(out.find("<span") != std::string::npos, c.highlighted) << c.code.substr(0, 24);
    EXPECT_EQ(read_fragment(out).text, c.code);
  }
}

// 100 KB of the corpus, whole lines.
std::string corpus_100kb() {
  // Whole copies are appended until the size is reached, so the result may exceed it by nearly one
  // corpus. With a corpus of 6,000 bytes, 17 copies give 102,000, still below 102,400, and the
  // 18th ends the loop at 108,000.
  const std::string corpus = read_file(QOVI_UI_TEST_DATA "/highlight_corpus.rs");
  std::string code;
  while (code.size() < 100 * 1024) code += corpus;
  return code;
}

// Code that the parser recovers from slowly, or that leaves one error over thousands of
// tokens for the query to walk, is written exactly as plain code is; real code keeps its
// spans, dense tables and long files included.
TEST(Highlight, CodeBeyondTheBudgetIsShownPlain) {
  const std::string corpus = corpus_100kb();
  std::string numbers = "const A: &[u8] = &[";
  // The loop ends on the length of the text, not on the count. The remainder keeps each number
  // within a u8: after 255 comes 0 again.
  for (int i = 0; numbers.size() < 20000; ++i) numbers += std::to_string(i % 256) + ", ";
  numbers += "];\n";
  struct Case {
    // Names the case in failure messages, in place of code that can be over 100 KB long.
    std::string_view what;
    std::string code;
    bool highlighted;
  };
  const Case cases[] = {
      {"100 KB of '", std::string(100 * 1024, '\''), false},
      {"50,000 r#", repeat("r#", 50000), false},
      {"unclosed raw strings", repeat("r#\"", 20000), false},
      {"unclosed byte strings", repeat("b\"", 20000), false},
      {"lifetimes", repeat("'a ", 20000), false},
      {"lets without a name", repeat("let ", 25000), false},
      {"real code, then a flood of '", corpus + std::string(20000, '\''), false},
      {"100 KB of real code", corpus, true},
      {"a table of numbers", numbers, true},
      {"real code with a syntax error", corpus.substr(0, corpus.size() / 2) + "fn (" + corpus.substr(corpus.size() / 2),
       true},
  };
  for (const Case& c : cases) {
    const std::string out = rust(c.code);
    // A highlighted case needs both checks, as plain output would also give back the code. A plain
    // case is compared exactly, so spans left over from an abandoned attempt would fail.
    if (c.highlighted) {
      EXPECT_THAT(out, HasSubstr("<span")) << c.what;
      EXPECT_EQ(read_fragment(out).text, c.code) << c.what;
    } else {
      EXPECT_EQ(out, plain(c.code)) << c.what;
    }
  }
}

// The threads meet the one-time build of the configuration when this test is the first in its
// process to highlight; otherwise they share one already built.
TEST(Highlight, ConcurrentFirstUseGivesTheSameOutput) {
  const std::string code = "fn main() { let s = \"<&>\"; x.len(); }";
  std::vector<std::string> outs(4);
  std::vector<std::thread> threads;
  // Each thread writes to its own string, and the vector is at full size before the first one
  // starts, so the references stay valid. The strings are read only after every thread has been
  // joined.
  for (std::string& out : outs) threads.emplace_back([&out, &code] { out = rust(code); });
  for (std::thread& t : threads) t.join();
  for (const std::string& out : outs) EXPECT_EQ(out, outs[0]);
  // Equal outputs could all be empty; this makes sure that they hold the highlighted code.
  EXPECT_THAT(outs[0], HasSubstr("&quot;&lt;&amp;&gt;&quot;"));
}

}  // namespace
