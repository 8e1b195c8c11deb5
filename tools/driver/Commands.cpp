/*
 * Turns a line of text into an action on the game and a line of JSON. The work has two halves:
 * parse reads the words and returns a closure, and execute runs that closure once it knows that no
 * words are left over. Commands that report something write into the answer object they share with
 * execute, using the toJson overloads. A runtime error from either half replaces that answer with
 * its message.
 */
#include "driver/Commands.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "driver/Arguments.h"
#include "driver/HeadlessGame.h"
#include "driver/Screen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

namespace zivrel::driver {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e7;
constexpr double kLongestShift = 1e10;
// Below 2,147,483,647, so that a status within this limit fits a 32-bit int when parseAnswer casts
// it.
constexpr double kLargestStatus = 1e9;

/// By `Event::Kind`.
constexpr std::array kEventKinds{"sound", "host", "message", "missing"};

/// Keeps the noise of single precision out of the answers.
double rounded(double number) {
    // Two decimals are kept. Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to
    // -0, and would otherwise be written as "-0.0".
    return std::round(number * 100) / 100 + 0.0;
}

Json toJson(const Value& value) {
    switch (value.type()) {
        case Value::Type::Bool:
            return value.asBool();
        case Value::Type::Int:
            return value.asInt();
        case Value::Type::Double:
            return rounded(value.asDouble());
        default:
            return value.asString();
    }
}

// The picture, text and enabled keys are left out when the node has none, rather than written as
// null.
Json toJson(const NodeView& view) {
    const Rect& box = view.box;
    Json node{{"class", view.className()},
              {"tag", view.node->getTag()},
              {"depth", view.depth},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}}};
    if (view.picture) node["picture"] = *view.picture;
    if (view.text) node["text"] = *view.text;
    if (view.enabled) node["enabled"] = *view.enabled;
    return node;
}

// Declared ahead of its body because the overload for Event needs it for the arguments, while the
// body itself also serves lists of events.
template <class Item>
Json toJson(const std::vector<Item>& items);

Json toJson(const Event& event) {
    return {{"kind", kEventKinds.at(static_cast<std::size_t>(event.kind))},
            {"name", event.name},
            {"args", toJson(event.args)}};
}

template <class Item>
Json toJson(const std::vector<Item>& items) {
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const Item& item : items) list.push_back(toJson(item));
    return list;
}

void type(const std::string& text) {
    if (!textInput().isActive()) throw CommandError("no edit box has the focus");
    textInput().replace(text);
}

void shoot(HeadlessGame& game, const std::string& file) {
    if (!game.shot(file)) throw CommandError("can't write \"" + file + "\"");
}

// Checks the wording at once, but whether a purchase is pending or a video is playing only when
// the closure runs, as that depends on the state of the game.
std::function<void()> parseAnswer(Arguments& line, ScriptedHost& host) {
    const std::string subject = line.word();
    if (subject == "purchase") {
        const double status = line.number(-kLargestStatus, kLargestStatus);
        // Numbers are read as doubles, so 3.0 passes as 3 while 1.5 is refused.
        if (status != std::trunc(status)) throw CommandError("a status is a whole number");
        return [&host, status] {
            if (!host.endPurchase(static_cast<int>(status))) throw CommandError("no purchase is pending");
        };
    }
    // A second word is read only after "video". Any other subject leaves the ending empty and so
    // gets the message that lists the valid answers.
    const std::string ending = subject == "video" ? line.word() : "";
    if (ending != "done" && ending != "failed") {
        throw CommandError("answer one of: purchase STATUS, video done, video failed");
    }
    return [&host, watched = ending == "done"] {
        if (!host.endVideo(watched)) throw CommandError("no video is playing");
    };
}

/// Reads a whole command, and gives what it does; so a malformed one does nothing at all.
std::function<void()> parse(Arguments& line, HeadlessGame& game, Json& answer) {
    const std::string verb = line.word();
    // A capture with an initialiser is evaluated when the closure is made, so the arguments are
    // read and checked here, and the game is touched only when the closure is called. The captured
    // references are to objects that execute holds until then.
    if (verb == "wait") return [&, seconds = line.number(0, kLongestWait)] { game.wait(seconds); };
    if (verb == "down") return [point = line.point()] { touches().down(point); };
    if (verb == "move") return [point = line.point()] { touches().move(point); };
    if (verb == "up") return [point = line.point()] { touches().up(point); };
    if (verb == "cancel") return [] { touches().cancel(); };
    if (verb == "tap") return [&, point = line.point()] { game.tap(point); };
    if (verb == "back") return [] { director().releaseKey(Key::Back); };
    // Takes the rest of the line, blanks included, so the later check for surplus words finds
    // nothing.
    if (verb == "type") return [text = line.text()] { type(text); };
    if (verb == "clock") return [&, by = line.number(-kLongestShift, kLongestShift)] { game.clock()->shiftWall(by); };
    if (verb == "background") return [&] { game.engine().enterBackground(); };
    if (verb == "foreground") return [&] { game.engine().enterForeground(); };
    if (verb == "answer") return parseAnswer(line, game.host());
    if (verb == "tree") return [&] { answer["nodes"] = toJson(visibleNodes()); };
    // Taking empties the log, so each event is reported once.
    if (verb == "events") return [&] { answer["events"] = toJson(game.log().take()); };
    if (verb == "shot") return [&, file = line.text()] { shoot(game, file); };
    if (verb == "stats") {
        return [&] {
            answer["objects"] = Object::aliveCount();
            answer["draw_calls"] = game.drawCalls();
        };
    }
    throw CommandError("unknown command: " + verb);
}

}  // namespace

std::string execute(HeadlessGame& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        // Drops one trailing carriage return, as left by lines that end in CR LF; without this it
        // would stick to the last word.
        Arguments arguments(std::string_view(line).substr(0, line.size() - line.ends_with('\r')));
        const auto command = parse(arguments, game, answer);
        // Has to come before the call, so that a command with surplus words is refused before it
        // has done anything.
        arguments.end();
        command();
    } catch (const std::runtime_error& error) {
        // Assigns a whole new object, so nothing that the command had already put into the answer
        // remains.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw, and this line is outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zivrel::driver
