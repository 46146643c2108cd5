#pragma once
#include <string>

namespace eng {
class Node;
}

// The scene graph as JSON, for tests and for people chasing a bug: what each node is, where it
// stands, how it looks and what it is doing, read through the engine's public getters only, so
// that writing a dump never changes what the game does. The format is described in the README
// (the desktop host's section); in short, one object per node, each on a line of its own:
//     {"path": "/mainlayer/12", "kind": "CNodeCard", "base": "Sprite", "tag": 12, ...,
//      "children": [ ... ]}
class SceneDump {
public:
    // The whole document: the director's clock, the running scene and the host's overlay.
    // `seconds` is the host's (virtual) time, written as "time".
    static std::string Document(double seconds);
    // The subtree at `root`; the paths below it start from `rootPath`.
    static std::string Tree(const eng::Node& root, const std::string& rootPath = "/");
    // Document() into `file`; false (and one log line) when it cannot be written.
    static bool Write(const std::string& file, double seconds);

    // The node's class: the game's class name where the node is one of the game's, else the
    // engine's (Sprite, Label, ...), without the engine's namespace.
    static std::string Kind(const eng::Node& node);
    // The engine class the node is drawn as: Scene, Layer, Sprite, Label, DrawNode, ScrollView
    // or Node.
    static const char* Base(const eng::Node& node);
    // One step of a path: the name when the node has one, else its tag.
    static std::string PathStep(const eng::Node& node);
};
