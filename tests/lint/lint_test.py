"""Shows that each lint passes good code and fails bad code."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/lint"))
import coroutines
import includes
import tidy


class Includes(unittest.TestCase):
    def test_direction_and_libraries(self):
        headers = {
            "src/engine/audio/al.h": "#include <AL/al.h>",
            "src/engine/audio/voice.h": '#include "engine/audio/al.h"',
        }
        cases = [
            ("hunter/player.cpp", '"animals/animal.h"', None),
            ("screens/hunt/hud.cpp", '"tutorial/guide.h"', None),
            ("animals/animal.h", "<glm/glm.hpp>", None),
            ("engine/audio/mixer.cpp", '"engine/audio/voice.h"', None),
            ("animals/animal.cpp", '"hunter/player.h"', "later tier"),
            ("engine/scene/scene.cpp", '"engine/render/camera.h"', "later tier"),
            ("engine/ui/label.cpp", '"framework/core/pool.h"', "later tier"),
            ("animals/animal.cpp", '"animals/../hunter/player.h"', "root of src/"),
            ("app/main.cpp", '"drive/script.h"', "root of src/"),
            ("engine/ui/button.cpp", "<AL/al.h>", "engine/audio only"),
            ("profile/music.cpp", '"engine/audio/voice.h"', "exposes a library"),
            ("extras/thing.cpp", "<vector>", "no place"),
        ]
        for path, header, expected in cases:
            with self.subTest(path=path, header=header):
                sources = {**headers, f"src/{path}": f"#include {header}\n"}
                messages = [message for _, _, message in includes.find_faults(sources)]
                self.assertEqual(len(messages), 1 if expected else 0, messages)
                if expected:
                    self.assertIn(expected, messages[0])


class Coroutines(unittest.TestCase):
    def faulty_lines(self, body):
        sources = {"gate.cpp": f"Routine Gate::Open() {{\n{body}\n}}"}
        return [line for _, line, _ in coroutines.find_faults(sources)]

    def test_sound_forms_pass(self):
        for body in [
            "co_await engine::Seconds(delays[0] * Scale());",
            "while (!IsOpen()) co_await NextFrame();",
            "if (slow) co_await Seconds(1); else co_await NextFrame();",
            "switch (kind) { case Kind::Slow: co_await Seconds(1); }",
            "auto swing = Start(Swing({1, 2})); co_await swing;",
            'Log("if (co_await x)"); // if (co_await x)',
        ]:
            self.assertEqual(self.faulty_lines(body), [], body)

    def test_miscompiled_forms_fail(self):
        for body in [
            "if (co_await answer) Close();",
            "while (open && co_await answer) {}",
            "for (; co_await answer;) {}",
            "auto result = co_await answer;",
            "co_await Until([name] { return Find(name); });",
            "co_await Swing(Options{name});",
            "co_await Seconds(Length(Options{name}));",
            "Start([this]() -> engine::Routine { co_await NextFrame(); }());",
        ]:
            self.assertEqual(self.faulty_lines(body), [2], body)


class Tidy(unittest.TestCase):
    def test_finds_a_fault_despite_the_precompiled_header(self):
        command = "g++ -std=c++20 -Wshadow=local -Winvalid-pch -include missing/pch.hxx -c gate.cpp"
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder, "gate.cpp")
            file.write_text("bool Same(int left, int right) { return left == right; }\n")
            self.assertEqual(tidy.run_tidy(file, command), "")
            file.write_text("bool Same(int left, int right) { return left == left; }\n")
            self.assertIn("misc-redundant-expression", tidy.run_tidy(file, command))

    def test_a_pass_is_forgotten_when_a_header_deep_inside_changes(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "gate.cpp").write_text('#include "gate.h"')
            Path(folder, "gate.h").write_text('#include "door.h"')
            prints = []
            for door in ["int width;", "int width;", "int height;"]:
                Path(folder, "door.h").write_text(door)
                prints.append(tidy.fingerprint(Path(folder, "gate.cpp"), f"g++ -I{folder}"))
            self.assertEqual(prints[0], prints[1])
            self.assertNotEqual(prints[1], prints[2])


if __name__ == "__main__":
    unittest.main()
