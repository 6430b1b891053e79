// A standard implementation of the save file's format (the runtime's binary formatter), with class
// names, a namespace and a library of its own, used by the save tests to check that the game and
// another writer understand each other's files.
//   SavePeer write FILE   writes a record of known content, with auto-properties for Time and Restored
//   SavePeer read FILE    reads a record the game wrote and prints what it holds, one fact a line
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace Elsewhere.Progress
{
    [Serializable]
    public class Slot
    {
        public int hash;
        public string json;
        public bool Restored { get; set; }
    }

    [Serializable]
    public class WorldState
    {
        public Slot[] saveObjects;
        public List<Slot> saveObjectsList;
        public float gameTime;
        public DateTime lastExitTime;
        public float lastFlushTime;
        public float Time { get; set; }
    }

    // The game's record keeps Time and Restored as plain members, so the reading side declares them so.
    [Serializable]
    public class PlainSlot
    {
        public int hash;
        public string json;
        public bool Restored;
    }

    [Serializable]
    public class PlainWorldState
    {
        public PlainSlot[] saveObjects;
        public List<PlainSlot> saveObjectsList;
        public float gameTime;
        public DateTime lastExitTime;
        public float lastFlushTime;
        public float Time;
    }

    // Maps the game's own class names onto the reading classes, as any reader of a foreign file must.
    sealed class GameNamesBinder : SerializationBinder
    {
        public override Type BindToType(string assemblyName, string typeName)
        {
            if (typeName.StartsWith("System.Collections.Generic.List`1[["))
                return typeof(List<PlainSlot>);
            if (typeName.EndsWith("SavedDataContainer[]"))
                return typeof(PlainSlot[]);
            if (typeName.EndsWith("SavedDataContainer"))
                return typeof(PlainSlot);
            if (typeName.EndsWith("GlobalSave"))
                return typeof(PlainWorldState);
            return Type.GetType(typeName + ", " + assemblyName, true);
        }
    }

    static class SavePeer
    {
        static int Main(string[] args)
        {
            if (args.Length != 2 || (args[0] != "write" && args[0] != "read"))
            {
                Console.Error.WriteLine("usage: SavePeer write|read FILE");
                return 2;
            }
            if (args[0] == "write")
                Write(args[1]);
            else
                Read(args[1]);
            return 0;
        }

        static void Write(string path)
        {
            var level = new Slot { hash = 1594891052, json = "{\"value\":41}", Restored = true };
            var unnamed = new Slot { hash = 371857150, json = null };
            var text = new Slot { hash = 1099313834, json = "{\"value\":\"Gr\u00f6\u00dfe \U0001F600\"}" };
            var untouched = new Slot { hash = 42, json = "{\"kept\":[1,2]}" };
            var record = new WorldState
            {
                saveObjects = new[] { level, unnamed, text, untouched },
                // Spare capacity: the list's item array ends in nulls.
                saveObjectsList = new List<Slot>(10) { level, unnamed, text, untouched },
                gameTime = 1234.5f,
                lastExitTime = new DateTime(2023, 11, 5, 14, 30, 15, DateTimeKind.Local).AddTicks(1234567),
                lastFlushTime = 10.25f,
                Time = 12.0f,
            };
            using (var stream = File.Create(path))
                new BinaryFormatter().Serialize(stream, record);
        }

        static void Read(string path)
        {
            PlainWorldState record;
            using (var stream = File.OpenRead(path))
            {
                var formatter = new BinaryFormatter { Binder = new GameNamesBinder() };
                record = (PlainWorldState)formatter.Deserialize(stream);
            }
            int shared = 0;
            for (int i = 0; i < record.saveObjects.Length; ++i)
                if (i < record.saveObjectsList.Count && ReferenceEquals(record.saveObjects[i], record.saveObjectsList[i]))
                    ++shared;
            var invariant = CultureInfo.InvariantCulture;
            Console.WriteLine("array " + record.saveObjects.Length);
            Console.WriteLine("list " + record.saveObjectsList.Count);
            Console.WriteLine("shared " + shared);
            Console.WriteLine("gameTime " + record.gameTime.ToString("R", invariant));
            Console.WriteLine("exitKind " + record.lastExitTime.Kind);
            Console.WriteLine("exitTicks " + record.lastExitTime.Ticks.ToString(invariant));
            Console.WriteLine("lastFlushTime " + record.lastFlushTime.ToString("R", invariant));
            Console.WriteLine("Time " + record.Time.ToString("R", invariant));
            foreach (var slot in record.saveObjectsList)
                Console.WriteLine("slot " + slot.hash + " " + slot.Restored + " " + (slot.json ?? "null"));
        }
    }
}
