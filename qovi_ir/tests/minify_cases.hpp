// Sources where a "/" divides or starts a regular expression, each with what the minifier
// makes of it. Every source is a script whose last expression gives a value, so that
// node can check that the minified text gives the same.
#pragma once

#include <string_view>

namespace qovi_ir_test {

struct MinifyCase {
  std::string_view source;
  std::string_view minified;
};

inline constexpr MinifyCase kMinifyCases[] = {
    // Division after a member named by a keyword, a variable named "of", an object
    // literal's "}" and a call's ")"; a later "/" and quote on the line stay text.
    {"var o = {in: 8}; r = [o.in / 2, ' km/h']; r", "var o={in:8};r=[o.in/2,' km/h'];r"},
    {"var o = {return: 9}; [o.return / 3 / 1, \"a/b'c\"]", "var o={return:9};[o.return/3/1,\"a/b'c\"]"},
    {"var form = {signals: {typeof: 4}}; [form.signals.typeof / 2 / 1, 'a / b']",
     "var form={signals:{typeof:4}};[form.signals.typeof/2/1,'a / b']"},
    {"var s = {delete: 6, new: 3, void: 2}; [s.delete / s.new / s.void, ' / ']",
     "var s={delete:6,new:3,void:2};[s.delete/s.new/s.void,' / ']"},
    {"var of = 6; [of / 2 / 1, 'x / y']", "var of=6;[of/2/1,'x / y']"},
    {"var x = {valueOf: () => 12} / 4 / 3; [x, \"it's  /\"]", "var x={valueOf:()=>12}/4/3;[x,\"it's  /\"]"},
    {"[Math.max(8, 2) / 2 / 2, 'g / h']", "[Math.max(8,2)/2/2,'g / h']"},
    {"var n = 10 / 2 // half\n; [n, ' / ']", "var n=10/2;[n,' / ']"},
    {"[/a/ / 2, /b'/.source / 1, ' / ']", "[/a/ /2,/b'/.source/1,' / ']"},
    // Regular expressions after "(", ",", "=", return, typeof and the head of an if, a
    // while and a for; a "/" inside a class and an escaped one.
    {"[String('x y').replace(/ /g, \"'\"), 'z  z']", "[String('x y').replace(/ /g,\"'\"),'z  z']"},
    {"[[1, /a'b/][1].test(\"a'b\"), 'x  y']", "[[1,/a'b/][1].test(\"a'b\"),'x  y']"},
    {"var re = /'[ ]'/; [re.test(\"' '\"), \"a  b\"]", "var re=/'[ ]'/;[re.test(\"' '\"),\"a  b\"]"},
    {"(function () { return /'/.test(\"it's\"); })()", "(function(){return/'/.test(\"it's\");})()"},
    {"[typeof /x'/, 'a  b']", "[typeof/x'/,'a  b']"},
    {"var r = 0; if (r === 0) /'/.test(\"'\") && (r = 1); [r, ' x ']",
     "var r=0;if(r===0)/'/.test(\"'\")&&(r=1);[r,' x ']"},
    {"var w = 0; while (w < 1) /' '/.test(\"' '\") && (w += 2); [w, '  ']",
     "var w=0;while(w<1)/' '/.test(\"' '\")&&(w+=2);[w,'  ']"},
    {"var k = 0; for (var i = 0; i < 2; i++) /'/.test(\"'\") && (k += 1); [k, ' ']",
     "var k=0;for(var i=0;i<2;i++)/'/.test(\"'\")&&(k+=1);[k,' ']"},
    {"['a/b'.replace(/[/]/g, \"'\"), 'c  d']", "['a/b'.replace(/[/]/g,\"'\"),'c  d']"},
    {"['a/b'.replace(/\\//g, '\"'), \"e  f\"]", "['a/b'.replace(/\\//g,'\"'),\"e  f\"]"},
    {"var t = 0; {} /'/.test(\"'\") && (t = 5); [t, ' ']", "var t=0;{}/'/.test(\"'\")&&(t=5);[t,' ']"},
    // "of" in a loop's head could start either: the rest of the line stays as it is.
    {"var out = []; for (var x of /b'/.exec(\"b'\")) out.push(x + ' ');\nout",
     "var out=[];for(var x of/b'/.exec(\"b'\")) out.push(x + ' ');\nout"},
};

}  // namespace qovi_ir_test
