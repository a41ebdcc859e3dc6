<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DrawingInputs</name>
    <message>
        <source>the design&apos;s texts are not a valid design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a builder&apos;s option is refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bend of the route is refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineMessage</name>
    <message>
        <source>Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat tizedes vesszőkre kellene átírni vagy fordítva.</source>
        <translation>Enter numbers only! It may also be that the decimal points should be changed to decimal commas, or the other way round.</translation>
    </message>
    <message>
        <source>Túl nagy, vagy túl kis számot adtál meg valahol!</source>
        <translation>A number somewhere is too large or too small!</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust open, crank angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header diameter D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belly diameter D3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe diameter D5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header length L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe length L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× D5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser half-angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle cone half-angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionField</name>
    <message>
        <source>inside of the first bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside of the first bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quarter turn from the inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid (11 × 17 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thickness from 0 to 20 mm, such as 1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A width from 0 to 50 mm; 0 for a butt weld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling lines every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 for none, or the degrees between two lines, from 1 to 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest part (W×H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width x height in mm, both above 0, such as 1250x2500; empty for no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock sheet (W×H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width x height in mm, both above 0, such as 1250x2500; empty for no nesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line of printable text, at most 80 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A width from 0 to 100 mm, for the cut and a clamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seconds the nesting may take, above 0 and at most 3600</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circumference = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside Ø %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside Ø %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, length %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, slant radii %1 and %2, sweep %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first straight edge is green, the seam side teal, its wide end red, its narrow end blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first straight edge is green, the seam side teal, arc a red, arc b blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first side is green, the seam side teal, its port-side end blue, its far end red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joint %1, meets %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square joint, meets %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the open end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, too large to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, map and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cut list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, nested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true scale 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole pattern on this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page row %1, column %2 (of %3 × %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not printed at true scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map of its %1 (this page is not to scale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true-scale page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true-scale pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its cell is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all %1 cells are printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the 1 cell that the pattern reaches is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the %1 cells that the pattern reaches are printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbouring pages share %1. Trim a page along its dashed join line, lay it over its neighbour so that the magenta crosses meet, and tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cell shows the number of its page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages by cell (row,column):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2
p. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At true scale this pattern would need more than %1 pages of %2. Cut it from the DXF or the SVG sheet instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r%1 c%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both bars must measure 100 mm, across and along the page.
If they do not, print again at actual size (100 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port-side end (%1): %2; far end (%3): %4. The printed face is the outside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid of %1 and %2; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On paper the pattern is turned by %1°; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <comment>tag of the header&apos;s segments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <comment>tag of the diffuser&apos;s segments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>tag of the belly&apos;s segments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <comment>tag of the baffle cone&apos;s segments</comment>
        <translation>BC</translation>
    </message>
    <message>
        <source>T</source>
        <comment>tag of the tailpipe&apos;s segments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diffuser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konfuzor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tailpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — expansion chamber — %2, scale 1:%3 — dimensions in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan and elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>dimensions in …</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <comment>dimensions in …</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine speed (ford)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust open angle (szog)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave velocity (seb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 (d1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D3 = D1 × (d3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D5 = D1 × (d5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1 = D1 × (l1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L5 = D5 × (l5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser half-cone (dsz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfuzor half-cone (ksz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone patterns, inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a seam allowance of %1 along each part&apos;s seam edge (bend line dashed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no seam allowance (a butt weld)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rolling lines every %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no rolling lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet thickness %1, %2; etch marks in amber: match marks at the quarter points of each end, centre marks, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameters are inside (gas side). Each part is developed on the sheet&apos;s mid-surface: a cylinder at D + s, a cone of half-angle α at D + s/cos α at each end (sweep unchanged).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts on the following pages are at true scale; check both 100 mm bars on each of them before cutting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lr = %1 (from the port to the middle of the konfuzor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, roll %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joints along the centreline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:  %2 from the port, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments from the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 2/2, and so on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L3 is negative (%1): the two cones overlap,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and this chamber cannot be built as calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (page %1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat size (bounding box)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline (cut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total sheet area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet thickness %1; each part developed on the sheet&apos;s mid-surface, its seam strip included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock sheet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale 1:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn to scale 1:%1, not for cutting: each part turned and placed as the nesting lays it out, its name in its middle. Cut the parts from the DXF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartName</name>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotText</name>
    <message>
        <source>Engine speed ford (1/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust open angle szog (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave velocity seb (m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header diameter D1, d1 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belly factor d3 (D3 = D1 × d3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe factor d5 (D5 = D1 × d5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header length factor l1 (L1 = D1 × l1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe length factor l5 (L5 = D5 × l5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser half-cone dsz (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfuzor half-cone ksz (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust gas temperature egt (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion chamber: %1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion chamber: %1 against %2 for each %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion chamber: %1 over %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given design: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed inputs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid result (message or fault)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative belly length (L3 &lt; 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No design of this sweep has valid results: nothing to plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No design of this sweep has valid results: nothing to map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust pulse at %1/min, Lr = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crank angle after top centre (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (kPa, absolute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the middle of the belly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return after 2 Lr / seb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return after 2 Lr / simulated mean c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure along the chamber at %1/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position from the port (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintArea</name>
    <message>
        <source>The printer&apos;s paper (%1 × %2 mm) is smaller than the design&apos;s %3 (%4 × %5 mm): the pages would print cut off. Choose %3 paper in the print dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer leaves %1 mm of the paper&apos;s edge unprinted, and the pages draw up to %2 mm from it: the edges of the drawings and of the 100 mm calibration bars would be lost. Choose a printer or a borderless setting that prints within %2 mm of the edge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveNote</name>
    <message>
        <source>The transfer ports are not modelled: the cylinder only blows down into the pipe and takes back what the pipe returns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic after %1 cycles (the port&apos;s pressure repeats within %2 % of its peak).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not settled: after %1 cycles the port&apos;s pressure still moves by %2 % of its peak in a cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated mean sound speed in the chamber %1 m/s beside seb = %2 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port open %1 to %2 degrees after top centre; Lr = %3 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port pressure at closing %1 kPa, lowest while open %2 kPa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugging pulse at the port at %1 degrees after top centre: %2 degrees from port closing (%3 ms).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lr implies the return at %1 degrees with seb, at %2 degrees with the simulated mean sound speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TChamberView</name>
    <message>
        <source>Chamber drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chamber cannot be drawn: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TDesignDock</name>
    <message>
        <source>%1: unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 … D3 − %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 … %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TExploreTable</name>
    <message>
        <source>valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TExploreView</name>
    <message>
        <source>Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid of two inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a grid as a map of one result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export p&amp;lot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the plot or the values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result to meet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve: answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the inputs to sweep and press Sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values of the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale: the plot and the table show the last sweep that ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to export: no sweep has run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf);;Values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle cone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid: sweep a second input too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first input is the outer one: a curve, or a row of the map, for each of its values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs swept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TOptionsDock</name>
    <message>
        <source>%1: unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no nesting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TPagesView</name>
    <message>
        <source>Pages of the PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TPartsView</name>
    <message>
        <source>%1 × %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside Ø %1 %3, length %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside Ø %1 to %2 %4, length %3 %4, sweep %5°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat pattern of the selected part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to draw yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TResultsDock</name>
    <message>
        <source>L3 is negative: the diffuser and the konfuzor overlap and the belly has no length. Lengthen the chamber or change the cone angles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative belly warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuser %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baffle cone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TRouteDock</name>
    <message>
        <source>&amp;Add bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load route file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bends of the route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the bend up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the bend down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bend %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TView3d</name>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-D view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 3-D view could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailpipe end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag: turn · right drag or Shift: move · wheel or +/-: zoom · Home: whole chamber</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TView3dTab</name>
    <message>
        <source>3-D view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 3-D view could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TWavesView</name>
    <message>
        <source>Bore (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting rod, centre to centre (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust port width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port discharge coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder pressure at release (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder gas temperature at release (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient pressure (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solver cell length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most revolutions simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine and solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out the wall friction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out the heat transfer to the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un the simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the simulation found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure at the port and in the belly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Run to simulate the exhaust pulse through the design at ford.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled; the plots show the last run that finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished in %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated mean sound speed %1 m/s, beside seb %2 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the simulation leaves out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TWorkshopWindow</name>
    <message>
        <source>it is larger than a design file can be (%1; at most 1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JSON object (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Zelvanor design file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a design file of version %1, and this program reads version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its value %1 is missing or of the wrong kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not opened: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not saved: the design is stale (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no results yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 was not opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the design %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not saved: a builder&apos;s option or a bend is refused; its message says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load route file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes (*.txt *.route);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route was not loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Calculate met an arithmetic fault: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design is valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results are those of the last valid design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no results yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Zelvanor Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit bend %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a bend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove bend %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move bend %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route in %1 was not taken: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the route from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvanor Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvanor Workshop manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvanor Workshop&lt;/h2&gt;&lt;p&gt;Type the ten design inputs in the &lt;b&gt;Design&lt;/b&gt; dock. The chamber is computed as you type, with the calculator&apos;s own Calculate; a text that cannot be used gets a message under its field, and the window keeps showing the results of the last valid design, marked stale.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Results&lt;/b&gt; dock lists the 25 results as the calculator shows them. A yellow line warns of a negative belly length L3.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Builder&apos;s options&lt;/b&gt; say what the parts are cut from: sheet thickness, seam, rolling lines, the largest part, the stock sheet with the nesting&apos;s gap and time, units, paper and the design&apos;s name. The &lt;b&gt;Route&lt;/b&gt; dock holds the bends of a bent chamber: position along the centreline in mm, angle and roll in degrees. &lt;i&gt;Paste route&lt;/i&gt; and &lt;i&gt;Load route file&lt;/i&gt; take lines of POS:ANGLE[:ROLL], as zelvanor-cli --route reads them.&lt;/p&gt;&lt;p&gt;&lt;b&gt;File&lt;/b&gt; opens and saves a design (one JSON file with the inputs, the options and the route) and the calculator&apos;s 42-line report. Every edit can be undone.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelvanor Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvanor Workshop %1

Sizes the exhaust expansion chamber of a two-stroke engine and prepares what a builder cuts steel from.

GPL-3.0-or-later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builder&apos;s options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open design…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save design &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zelvanor Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawings were not made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They show the last design that could be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the SVG sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (*.svg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF (*.dxf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the cut list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL (*.stl);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design is stale: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the drawings are stale (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no design to draw yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print at true scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages were not printed whole: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not take every page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF (pages to print)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SVG (parts for cutting)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DXF (parts for cutting)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;TL mesh…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut list (CSV)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geometry (JSON)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages sent to the printer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explo&amp;re</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid design to show yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builder&apos;s &amp;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;esults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;nesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the nesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the nesting now with the best layout it has found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting the parts: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting the parts: pass %1 of %2, %3 of %4 placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, best so far 1 stock sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, best so far %1 stock sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (ending with the best layout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported: the wait for the nesting was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the wait for the nesting was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelvanor::TZoomView</name>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (+, or the wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out (−, or the wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the drawing to the view (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drawing cannot be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale: the drawing is of the last design that could be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
